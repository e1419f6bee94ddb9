#pragma once

#include <vector>

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace engine {
class Rigidbody2D;
struct Collision2D;
}  // namespace engine

namespace game {

// An unseen arrow that flies by the arrow's rules (ricochet, drop, stop) without touching anything of the
// level, and records where it went.
class ArrowGhost : public engine::Component {
public:
    ENGINE_COMPONENT(ArrowGhost)

    bool IsActive = false;
    // The launch point, a point whenever it moved more than 0.1 since the last one, and where it stopped.
    std::vector<engine::Vector3> Path;

    void Push(engine::Vector3 impulse);
    // Called by the ghost's tip sensors.
    void OnCollision(const engine::Collision2D& c);

    template <class B>
    static void Reflect(B& b) {
        b.Field("_rigid", &ArrowGhost::_rigid).Field("minVelocity", &ArrowGhost::minVelocity);
    }

private:
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;

    void Stop(bool freeze);

    engine::Ref<engine::Rigidbody2D> _rigid;
    float minVelocity = 10.f;
    engine::Vector2 _lastFrameVelocity;
    float _lifeTime = 0.f;
};

}  // namespace game
