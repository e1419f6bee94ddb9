/*
 * Puts a building on a city spot, first as a replaceable preview and then for good, with effects
 * and a squash-and-grow tween. Build creates the model, hands it to Building::Init and remembers
 * it together with _isFake. The next Build reads both: a real building refuses it, a preview is
 * removed first. ClearFake takes away a preview only, so calling it after a real build changes
 * nothing.
 */
#include "game/city/BuildPlace.h"

#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/city/LevelMasterCity.h"

namespace game {

ENGINE_REGISTER_COMPONENT(BuildPlace);

namespace {
constexpr float kBuildEffectLife = 3.f;
}  // namespace

void BuildPlace::Awake() {
    if (_selectEffect) _selectEffect->SetActive(false);
}

void BuildPlace::Init(LevelMasterCity* master) {
    _master = master;
}

void BuildPlace::Select() {
    if (_selectEffect) _selectEffect->SetActive(true);
}

void BuildPlace::DeSelect() {
    if (_selectEffect) _selectEffect->SetActive(false);
}

// A place without this prefab simply shows no effect; a spawned one is scheduled for destruction
// after kBuildEffectLife seconds.
void BuildPlace::SpawnEffect(const std::shared_ptr<const engine::Template>& prefab) {
    if (!prefab) return;
    if (engine::GameObject* effect = engine::Instantiate(prefab, transform().Position()))
        engine::Destroy(effect, kBuildEffectLife);
}

void BuildPlace::Build(const data::Building& b, bool fake) {
    if (Building* standing = _building.Get()) {
        // A real building is final; a preview makes way for the next placement.
        if (!_isFake) return;
        engine::GameObject& old = standing->gameObject();
        old.SetActive(false);
        engine::Destroy(&old);
        _building = nullptr;
    }
    _isFake = fake;
    // Without a container the model hangs directly under the place.
    engine::Transform* parent = Container() ? Container() : &transform();
    engine::GameObject* model = engine::Instantiate(engine::Resources::Load(b.GetModel()), parent);
    if (model) {
        model->transform().SetPosition(transform().Position());
        Building* building = model->GetComponent<Building>();
        // The model's template need not carry a Building, so one is added when absent.
        if (!building) building = model->AddComponent<Building>();
        building->Init(_master.Get(), b);
        _building = building;
    }
    SpawnEffect(_buildEffectPrefab);

    // The squash and grow works on the place, which carries the building through the container.
    engine::Transform& t = transform();
    // The old tween is stopped before the scale is read. Only y is animated, from a fixed start to
    // 1, so a tween cut off at any height leaves no trace in the next one.
    engine::Tween::Kill(t);
    engine::Vector3 s = t.LocalScale();
    if (fake) {
        t.SetLocalScale({s.x, 0.7f, s.z});
        engine::Sequence grow = engine::DOSequence();
        grow.Append(engine::DOScale(t, engine::Vector3{s.x, 1.1f, s.z}, 0.15f));
        grow.Append(engine::DOScale(t, engine::Vector3{s.x, 1.f, s.z}, 0.15f));
        grow.SetTarget(t);
        if (b.Type() != data::Building::BuildType::Free) SpawnEffect(_buildEffectSecondPrefab);
        return;
    }
    t.SetLocalScale({s.x, 0.1f, s.z});
    engine::DOScale(t, engine::Vector3{s.x, 1.f, s.z}, 0.5f).SetEase(engine::Ease::OutBack);
    SpawnEffect(_buildEffectSecondPrefab);
    // Reached by real buildings only, as the preview branch has returned; listeners run while the
    // building is still growing.
    OnBuildEvent.Invoke();
}

void BuildPlace::ClearFake() {
    if (!_isFake) return;
    if (engine::Transform* container = Container()) {
        // Walks a copy of the list, so the loop stays valid even if destroying a child changes the
        // container's children.
        for (engine::Transform* child : std::vector<engine::Transform*>(container->Children())) {
            child->gameObject().SetActive(false);
            engine::Destroy(&child->gameObject());
        }
    }
    _building = nullptr;
    _isFake = false;
}

}  // namespace game
