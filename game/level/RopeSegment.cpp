/*
 * Connects one link to its rope and to the bodies hanging from it. Awake finds the link's body and
 * rope before hinging the attachments, since both are used for the joints. Later an arrow's hit
 * goes through Reap to the rope's Cut, while Push acts on this link's body alone.
 */
#include "game/level/RopeSegment.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/level/Rope.h"

namespace game {

ENGINE_REGISTER_COMPONENT(RopeSegment);

// A body already hinged to this link is passed over, so every later one is still joined.
void RopeSegment::Awake() {
    Rigid = gameObject().GetComponent<engine::Rigidbody2D>();
    // A rope that is already set is kept; the parents are searched only when there is none.
    if (!Rope) Rope = gameObject().GetComponentInParent<game::Rope>();
    if (Rigid && _fix) Rigid->SetConstraints(engine::RigidbodyConstraints2D::FreezeAll);
    std::erase_if(_attach, [](const auto& r) { return !r; });
    for (const auto& ref : _attach) {
        engine::Rigidbody2D* body = ref.Get();
        auto hinges = body->gameObject().GetComponents<engine::HingeJoint2D>();
        bool joined = std::any_of(hinges.begin(), hinges.end(),
                                  [this](auto* h) { return h->ConnectedBody() == Rigid.Get(); });
        if (joined) continue;
        // The rope makes the joint when there is one; a link without a rope still holds its
        // bodies, passing a break force of 0.
        if (auto* rope = Rope.Get())
            rope->CreateJoint(*this, *body, true);
        else
            game::Rope::JoinToSegment(*this, *body, 0.f);
    }
}

void RopeSegment::Init(game::Rope* rope, engine::GameObject* prev, engine::GameObject* next) {
    Rope = rope;
    Prev = prev;
    Next = next;
}

void RopeSegment::Hit(Arrow&) {
    Reap();
}

void RopeSegment::Reap() {
    if (auto* rope = Rope.Get()) rope->Cut(*this);
}

void RopeSegment::Push(engine::Vector3 force) {
    if (Rigid) Rigid->AddForce(force.XY());
}

}  // namespace game
