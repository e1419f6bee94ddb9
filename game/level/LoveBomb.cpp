#include "game/level/LoveBomb.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/level/Arrow.h"
#include "game/level/Character.h"
#include "game/level/CheckingCharactersJamming.h"
#include "game/level/Cupidon.h"
#include "game/level/LevelMaster.h"
#include "game/level/LevelObjectSupport.h"

namespace game {

ENGINE_REGISTER_COMPONENT(LoveBomb);

namespace {
constexpr float PairDelay = 0.125f;
// Effect scale for each unit of radius: the default radius of 2 gives a scale of 0.5.
constexpr float EffectScale = 0.25f;
}  // namespace

void LoveBomb::Awake() {
    _collider = gameObject().GetComponent<engine::Collider2D>();
    _spriteRenderer = gameObject().GetComponentInChildren<engine::SpriteRenderer>();
    _rigidbody2D = gameObject().GetComponent<engine::Rigidbody2D>();
}

bool LoveBomb::CanBePaired(const Character& c) {
    return c.IsAlive() && c.gameObject().ActiveInHierarchy() && c.IsActive() && !c.IsFailed() &&
           !c.IsCoupled() && !c.InLove() && !c.NotLoveAble() && !c.IsADSCharacter();
}

void LoveBomb::Hit(Arrow& arrow) {
    Hit(&arrow);
}

void LoveBomb::OnDestroy() {
    ReleaseLevel();
}

void LoveBomb::Hit(Arrow* arrow) {
    if (_ignoreHits) return;
    // Held before the arrow goes: taking the last arrow must not lose the level the burst may still win.
    if (LevelMaster* master = LevelMaster::Instance(); master && !_held) {
        master->Hold();
        _held = master;
    }
    if (arrow) engine::Destroy(&arrow->gameObject());
    StartRoutine(Explode());
}

void LoveBomb::ReleaseLevel() {
    LevelMaster* master = _held.Get();
    _held = nullptr;
    if (master) master->Release();
}

void LoveBomb::OnCollisionEnter2D(const engine::Collision2D& c) {
    if (_ignoreHits) return;
    // An arrow's tip is handled as a hit, which also takes the arrow away.
    if (c.gameObject() && c.gameObject()->GetComponentInParent<Arrow>()) return;
    // No arrow is passed on here, so Hit has nothing to destroy.
    if (Impact(c, _rigidbody2D.Get()) >= _breakForce) Hit(nullptr);
}

engine::Routine LoveBomb::Explode() {
    _ignoreHits = true;
    PlayOneOf(_hitSounds);
    if (_collider) _collider->SetEnabled(false);
    if (_spriteRenderer) _spriteRenderer->gameObject().SetActive(false);
    if (_rigidbody2D) _rigidbody2D->SetBodyType(engine::RigidbodyType2D::Static);
    if (auto* effect = _explosionEffect.Get()) {
        float s = _explosionRadius * EffectScale;
        effect->transform().SetLocalScale({s, s, s});
        effect->SetActive(true);
    }
    co_await engine::Wait(PairDelay);
    PairAround();
    ReleaseLevel();
}

// Characters that cannot love right now are left alone, so a burst never couples a corpse, a character
// with itself or one already walking to someone.
void LoveBomb::PairAround() {
    engine::Vector2 at = transform().Position().XY();
    std::vector<Character*> caught;
    for (auto* c : engine::FindObjectsOfType<Character>())
        if (CanBePaired(*c) && (c->transform().Position().XY() - at).Magnitude() <= _explosionRadius)
            caught.push_back(c);
    // Pairs the burst makes are watched for getting stuck apart, as pairs an arrow makes are.
    auto* jamming = engine::FindObjectOfType<CheckingCharactersJamming>();
    size_t i = 0;
    for (; i + 1 < caught.size(); i += 2) {
        caught[i]->Love(caught[i + 1]);
        caught[i + 1]->Love(caught[i]);
        if (jamming) jamming->StartCheckCouple(caught[i], caught[i + 1]);
    }
    if (i == caught.size()) return;
    Character* last = caught[i];
    LevelMaster* master = LevelMaster::Instance();
    Cupidon* archer = master ? master->GetCupidon() : nullptr;
    ILoveSubject* pending = archer ? archer->Hit() : nullptr;
    if (pending && pending != last && pending->Object() && !pending->NotLoveAble()) {
        // The waiting one is spoken for now: the next strike starts a new pair.
        archer->SetHit(nullptr);
        pending->Love(last);
        last->Love(pending);
        if (jamming) jamming->StartCheckCouple(last, pending);
    } else {
        if (archer) archer->SetHit(last);
        last->Love(nullptr);
    }
}

}  // namespace game
