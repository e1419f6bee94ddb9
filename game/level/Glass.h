#pragma once

#include <vector>

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace engine {
class Collider2D;
class Rigidbody2D;
}  // namespace engine

namespace game {

class GlassTrigger;

// A pane of glass that shatters into shards when an arrow's tip touches it, a body strikes it hard enough or
// a heavy body moves fast inside it. It breaks once.
class Glass : public engine::Component {
public:
    ENGINE_COMPONENT(Glass)

    void Crack(engine::Vector2 dir);
    bool IsBroken() const { return _broken; }
    float BreakForce() const { return _breakForce; }

    template <class B>
    static void Reflect(B& b) {
        b.Field("_pushForce", &Glass::_pushForce)
            .Field("_torqueForce", &Glass::_torqueForce)
            .Field("_breakForce", &Glass::_breakForce)
            .Field("_parts", &Glass::_parts)
            .Field("_collider", &Glass::_collider)
            .Field("_glassTrigger", &Glass::_glassTrigger);
    }

private:
    void Awake() override;
    void OnCollisionEnter2D(const engine::Collision2D& c) override;

    float _pushForce = 2.f;
    float _torqueForce = 100.f;
    float _breakForce = 4.f;
    std::vector<engine::Ref<engine::Rigidbody2D>> _parts;
    engine::Ref<engine::Collider2D> _collider;
    engine::Ref<GlassTrigger> _glassTrigger;
    // Destruction waits for the end of the frame, so two blows in one step must not both count.
    bool _broken = false;
};

}  // namespace game
