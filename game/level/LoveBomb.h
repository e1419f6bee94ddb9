#pragma once

#include <string>
#include <vector>

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/level/IArrowEdgeColliderReceiver.h"

namespace engine {
class Collider2D;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace engine

namespace game {

class Character;
class LevelMaster;

// A heart-shaped bomb: shot or knocked hard, it bursts and makes the characters around it fall in love with
// each other, two by two; an odd one pairs with the archer's waiting one, or waits itself.
class LoveBomb : public engine::Component, public IArrowEdgeColliderReceiver {
public:
    ENGINE_COMPONENT(LoveBomb)

    void Hit(Arrow& arrow) override;
    // Sets the bomb off (once); arrow is the one that struck it, if any.
    void Hit(Arrow* arrow);
    bool HasGoneOff() const { return _ignoreHits; }

    // Whether a character may be paired by a burst: alive, free, not busy with a trick and not one that
    // needs a paid video first.
    static bool CanBePaired(const Character& c);

    template <class B>
    static void Reflect(B& b) {
        b.Field("_hitSounds", &LoveBomb::_hitSounds)
            .Field("_explosionRadius", &LoveBomb::_explosionRadius)
            .Field("_explosionEffect", &LoveBomb::_explosionEffect)
            .Field("_breakForce", &LoveBomb::_breakForce);
    }

private:
    void Awake() override;
    void OnDestroy() override;
    void OnCollisionEnter2D(const engine::Collision2D& c) override;
    engine::Routine Explode();
    void PairAround();
    // Lets the level go on deciding once the burst has paired whom it caught.
    void ReleaseLevel();

    std::vector<std::string> _hitSounds;
    float _explosionRadius = 2.f;
    engine::Ref<engine::GameObject> _explosionEffect;
    float _breakForce = 0.f;
    engine::Ref<engine::Collider2D> _collider;
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    engine::Ref<engine::Rigidbody2D> _rigidbody2D;
    bool _ignoreHits = false;
    // The level held while the burst is on its way.
    engine::Ref<LevelMaster> _held;
};

}  // namespace game
