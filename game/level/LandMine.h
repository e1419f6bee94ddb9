#pragma once

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "game/level/IArrowEdgeColliderReceiver.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

// A mine that blinks on the ground and blows every character and zombie near it out of the level, when one
// steps on it, a body lands on it hard enough or an arrow's tip touches it.
class LandMine : public engine::Component, public IArrowEdgeColliderReceiver {
public:
    ENGINE_COMPONENT(LandMine)

    void Activate();
    bool IsActivated() const { return _isActivated; }
    void Hit(Arrow& arrow) override;

    template <class B>
    static void Reflect(B& b) {
        b.Field("_activateForce", &LandMine::_activateForce)
            .Field("_pushPower", &LandMine::_pushPower)
            .Field("_rotatePower", &LandMine::_rotatePower)
            .Field("_range", &LandMine::_range)
            .Field("_effect", &LandMine::_effect)
            .Field("_render", &LandMine::_render)
            .Field("_ignoreLayer", &LandMine::_ignoreLayer);
    }

private:
    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& col) override;
    void OnCollisionEnter2D(const engine::Collision2D& c) override;
    void Blink();

    float _activateForce = 4.f;
    engine::Vector2 _pushPower;
    float _rotatePower = 0.f;
    float _range = 1.f;
    engine::Ref<engine::GameObject> _effect;
    engine::Ref<engine::SpriteRenderer> _render;
    int _ignoreLayer = 0;
    bool _isActivated = false;
};

}  // namespace game
