#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class Character;

// Everything an arrow can make fall in love: level characters and passive dummies. The archer's pairing
// protocol and the level controller speak to subjects only through this.
class ILoveSubject {
public:
    virtual ~ILoveSubject() = default;

    virtual engine::Event<Character*>& OnDeadEvent() = 0;
    // The subject's scene object; null once it is destroyed.
    virtual engine::GameObject* Object() const = 0;
    virtual float Size() const = 0;
    virtual engine::Vector3 Center() const = 0;
    virtual engine::Vector3 LowePosition() const = 0;
    virtual bool IsActive() const = 0;
    virtual void SetIsActive(bool value) = 0;
    virtual bool IsCoupled() const = 0;
    virtual void SetIsCoupled(bool value) = 0;
    virtual bool InLove() const = 0;
    virtual void SetInLove(bool value) = 0;
    virtual bool NotLoveAble() const = 0;
    virtual void SetNotLoveAble(bool value) = 0;

    virtual void Death(bool instant) = 0;
    virtual void MakeCouple(float time) = 0;
    // partner is null for the first strike: the subject then waits, in love with nobody.
    virtual void Love(ILoveSubject* partner) = 0;
    // onCan retries the strike once a rewarded ad becomes ready (ad characters only).
    virtual bool IsCanLove(ILoveSubject* partner, std::function<void()> onCan) = 0;
    virtual void PushOutBounds(engine::Vector3 push, float rotate) = 0;
    virtual void Push(engine::Vector3 push, float rotate) = 0;
    virtual void BreakLove() = 0;
    virtual void SetLoveHearts(engine::Transform* hearts) = 0;
};

}  // namespace game
