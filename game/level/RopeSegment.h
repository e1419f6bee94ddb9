#pragma once

#include <vector>

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "game/level/IArrowEdgeColliderReceiver.h"

namespace engine {
class HingeJoint2D;
class Rigidbody2D;
}  // namespace engine

namespace game {

class Rope;

// One link of a rope: a small body hinged to the link before it. An arrow's tip touching it cuts the rope
// there. Bodies listed in its attachments hang from it.
class RopeSegment : public engine::Component, public IArrowEdgeColliderReceiver {
public:
    ENGINE_COMPONENT(RopeSegment)

    engine::Ref<engine::GameObject> Next;
    engine::Ref<engine::GameObject> Prev;
    engine::Ref<engine::Rigidbody2D> Rigid;
    engine::Ref<engine::HingeJoint2D> Joint;
    engine::Ref<game::Rope> Rope;

    void Hit(Arrow& arrow) override;
    void Reap();
    void Push(engine::Vector3 force);
    void Init(game::Rope* rope, engine::GameObject* prev, engine::GameObject* next);
    const std::vector<engine::Ref<engine::Rigidbody2D>>& Attached() const { return _attach; }

    template <class B>
    static void Reflect(B& b) {
        b.Field("_fix", &RopeSegment::_fix).Field("_attach", &RopeSegment::_attach);
    }

private:
    void Awake() override;

    bool _fix = false;
    std::vector<engine::Ref<engine::Rigidbody2D>> _attach;
};

}  // namespace game
