/*
 * Shows one level variant of a building's model and sends a kid into the city beside it. Init
 * comes before Settle, which reaches the city through the master stored there.
 */
#include "game/city/Building.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/city/LevelMasterCity.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Building);

void Building::Init(LevelMasterCity* master, const data::Building& record) {
    _master = master;
    // Only the address is kept, so the record must outlive the building.
    _data = &record;
    engine::Transform& t = transform();
    int count = t.ChildCount();
    if (count == 0) return;
    for (int i = 0; i < count; ++i)
        t.GetChild(i)->gameObject().SetActive(false);
    int level = record.Level();
    // With 3 children, level 2 shows child 2, while level 3 falls back to child 0.
    t.GetChild(level > 0 && level < count ? level : 0)->gameObject().SetActive(true);
}

void Building::Settle(const std::string& id) {
    // A random point of the unit ball, by rejection.
    engine::Vector3 r;
    do {
        r = {engine::Random::Range(-1.f, 1.f), engine::Random::Range(-1.f, 1.f),
             engine::Random::Range(-1.f, 1.f)};
    } while (r.SqrMagnitude() > 1.f);
    // The ball's y is dropped: the kid appears at the building's height, at most 4 units away on x
    // and z.
    engine::Vector3 p = transform().Position();
    if (LevelMasterCity* master = _master.Get())
        master->CreateKid(id, {p.x + 4.f * r.x, p.y, p.z + 4.f * r.z});
    OnSettleEvent.Invoke();
}

}  // namespace game
