/*
 * Declares a component that keeps two lists of physics bodies, one plain and one pairing each body
 * with a position and a rotation. Other code acts on it through the public calls and can read both
 * lists but not alter them. Awake and FixedUpdate are private because the engine calls them
 * through the base class.
 */
#pragma once

#include <vector>

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine {
class Rigidbody2D;
}

namespace game {

class Arrow;

// A body of hinged limbs that springs back to its pose and takes arrow hits.
class RagDoll : public engine::Component {
public:
    ENGINE_COMPONENT(RagDoll)

    struct RigPart {
        engine::Ref<engine::Rigidbody2D> Rig;
        engine::Vector3 Pos;
        engine::Quaternion Rotation;
    };

    engine::Event<Arrow*, engine::GameObject*> OnHitEvent;
    float CurrentLerp = 0.f;
    float MaxLerp = 0.2f;
    float ComeBackTime = 0.5f;
    float PushForce = 1000.f;
    bool CanPush = true;
    bool IsActive = false;

    // True when the arrow should stick into *hitObject (a limb); a hit on the root answers false.
    bool Hit(engine::Vector3 point, engine::Vector3 dir, engine::GameObject& hit, Arrow* arrow,
             engine::GameObject** hitObject);
    engine::GameObject* Push(engine::Vector3 point, engine::Vector3 dir, engine::GameObject& hit,
                             Arrow* arrow);
    void Free();
    void TearIntoPieces();
    void SetEnable(bool a);
    // Hands out a reference to the member list, not a copy, so iterators into it do not outlast a
    // change to the parts.
    const std::vector<RigPart>& Parts() const { return _parts; }
    const std::vector<engine::Ref<engine::Rigidbody2D>>& Rigids() const { return _rigids; }

    template <class B>
    static void Reflect(B& b) {
        // Only these five settings are exposed to content; CurrentLerp, IsActive and _torn are
        // left out and start from the defaults given in the class.
        b.Field("MaxLerp", &RagDoll::MaxLerp)
            .Field("ComeBackTime", &RagDoll::ComeBackTime)
            .Field("PushForce", &RagDoll::PushForce)
            .Field("CanPush", &RagDoll::CanPush)
            .Field("_canTearIntoPieces", &RagDoll::_canTearIntoPieces);
    }

private:
    void Awake() override;
    void FixedUpdate() override;
    engine::GameObject* NearestPart(engine::Vector3 point);

    std::vector<engine::Ref<engine::Rigidbody2D>> _rigids;
    std::vector<RigPart> _parts;
    bool _canTearIntoPieces = true;
    bool _torn = false;
};

}  // namespace game
