/*
 * Remembers the starting pose of the limbs and, while IsActive, pulls them back to it with a
 * strength, CurrentLerp, that builds up step by step. Push sets that strength to zero and gives
 * one limb an impulse, so the body gives way first and recovers after. Hit is the way in that
 * tells the root from a limb. Free ends the pull, and TearIntoPieces throws the bodies apart but
 * leaves IsActive as it is.
 */
#include "game/level/RagDoll.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace game {

ENGINE_REGISTER_COMPONENT(RagDoll);

void RagDoll::Awake() {
    for (engine::Rigidbody2D* rig : gameObject().GetComponentsInChildren<engine::Rigidbody2D>(true)) {
        _rigids.push_back(rig);
        const engine::GameObject& limb = rig->gameObject();
        // The root and bodies on other layers have no pose to return to, but they stay in _rigids
        // and so take part in tearing.
        if (&limb == &gameObject() || limb.Layer() != gameObject().Layer()) continue;
        _parts.push_back({rig, limb.transform().LocalPosition(), limb.transform().LocalRotation()});
    }
    IsActive = true;
}

// Each step pulls every limb a little further back to its pose, so a pushed body settles smoothly.
void RagDoll::FixedUpdate() {
    if (!IsActive) return;
    // Grows by ComeBackTime each second and stops at MaxLerp, so the pull is weakest right after a
    // push.
    CurrentLerp = std::clamp(CurrentLerp + ComeBackTime * engine::Time::DeltaTime(), 0.f, MaxLerp);
    for (const RigPart& part : _parts) {
        if (!part.Rig) continue;
        engine::Transform& limb = part.Rig->transform();
        limb.SetLocalPosition(engine::Vector3::Lerp(limb.LocalPosition(), part.Pos, CurrentLerp));
        limb.SetLocalRotation(engine::Quaternion::Slerp(limb.LocalRotation(), part.Rotation, CurrentLerp));
        // The speed fades by the same share, or it would keep carrying the limb away from its
        // pose.
        part.Rig->SetVelocity(engine::Vector2::Lerp(part.Rig->Velocity(), {}, CurrentLerp));
    }
}

bool RagDoll::Hit(engine::Vector3 point, engine::Vector3 dir, engine::GameObject& hit, Arrow* arrow,
                  engine::GameObject** hitObject) {
    // A hit on the root itself pushes nothing and answers false; the caller still learns which
    // object was struck.
    if (&hit == &gameObject()) {
        if (hitObject) *hitObject = &hit;
        return false;
    }
    engine::GameObject* pushed = Push(point, dir, hit, arrow);
    if (hitObject) *hitObject = pushed;
    return true;
}

engine::GameObject* RagDoll::Push(engine::Vector3 point, engine::Vector3 dir, engine::GameObject& hit,
                                  Arrow* arrow) {
    // With pushing off there is no impulse and no event, yet Hit still answers true.
    if (!CanPush) return &hit;
    engine::GameObject* target = &hit;
    // Hit never passes the root on, so this serves direct calls to Push.
    if (target == &gameObject()) target = NearestPart(point);
    for (const RigPart& part : _parts) {
        if (!part.Rig) continue;
        // All limbs are stopped first, so that quick hits in a row do not add up their speeds.
        part.Rig->SetVelocity({});
        part.Rig->SetAngularVelocity(0.f);
    }
    CurrentLerp = 0.f;
    if (auto* body = target->GetComponentInParent<engine::Rigidbody2D>())
        body->AddForce(engine::Vector2{dir.x, dir.y} * PushForce, engine::ForceMode2D::Impulse);
    OnHitEvent.Invoke(arrow, target);
    return target;
}

engine::GameObject* RagDoll::NearestPart(engine::Vector3 point) {
    engine::GameObject* nearest = &gameObject();
    // Any first limb beats infinity; with no limb left the root is the answer. Squared distances
    // are enough for comparing.
    float best = std::numeric_limits<float>::infinity();
    for (const RigPart& part : _parts) {
        if (!part.Rig) continue;
        float d = (part.Rig->transform().Position() - point).SqrMagnitude();
        if (d < best) {
            best = d;
            nearest = &part.Rig->gameObject();
        }
    }
    return nearest;
}

void RagDoll::Free() {
    IsActive = false;
    // If the pull is switched on again through SetEnable, it builds up from zero; SetEnable alone
    // leaves the strength where it was.
    CurrentLerp = 0.f;
}

void RagDoll::TearIntoPieces() {
    if (!_canTearIntoPieces || _torn) return;
    _torn = true;
    for (const auto& rig : _rigids) {
        if (!rig) continue;
        // A limb is let go by switching its hinge off; the body itself stays.
        if (auto* hinge = rig->gameObject().GetComponent<engine::HingeJoint2D>()) hinge->SetEnabled(false);
        // Each piece flies up to 7.5 to either side and between 5 and 10 upward, with a spin to a
        // random side.
        rig->SetVelocity({engine::Random::Range(-1.f, 1.f) * 7.5f, engine::Random::Range(1.f, 2.f) * 5.f});
        rig->AddTorque(engine::Random::Chance(0.5f) ? 500.f : -500.f);
    }
}

void RagDoll::SetEnable(bool a) {
    IsActive = a;
}

}  // namespace game
