/*
 * Implements the whole love subject interface with stored flags and empty reactions. The setters
 * write plain fields that the getters give back, while calls that would kill, move or pair a
 * subject do nothing. Awake stores the object and activates the dummy; OnDestroy clears the
 * reference again.
 */
#pragma once

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/level/IArrowEdgeColliderReceiver.h"
#include "game/level/ILoveSubject.h"

namespace game {

// A passive target: arrows may pair it, but it never walks, never dies and never becomes a couple, so a
// character sent to it is refused by the level controller.
class Dummy : public engine::Component, public ILoveSubject, public IArrowEdgeColliderReceiver {
public:
    ENGINE_COMPONENT(Dummy)

    engine::Event<Character*>& OnDeadEvent() override { return _onDeadEvent; }
    engine::GameObject* Object() const override { return _object.Get(); }
    float Size() const override { return _size; }
    engine::Vector3 Center() const override;
    engine::Vector3 LowePosition() const override;
    bool IsActive() const override { return _isActive; }
    void SetIsActive(bool value) override { _isActive = value; }
    bool IsCoupled() const override { return _isCoupled; }
    // MakeCouple below is empty, so this flag stays false unless a caller sets it here.
    void SetIsCoupled(bool value) override { _isCoupled = value; }
    bool InLove() const override { return _inLove; }
    void SetInLove(bool value) override { _inLove = value; }
    bool NotLoveAble() const override { return _notLoveAble; }
    void SetNotLoveAble(bool value) override { _notLoveAble = value; }
    void Death(bool) override {}
    void MakeCouple(float) override {}
    void Love(ILoveSubject*) override {}
    // Agrees to every strike at once, so the retry callback is never called.
    bool IsCanLove(ILoveSubject*, std::function<void()>) override { return true; }
    void PushOutBounds(engine::Vector3, float) override {}
    void Push(engine::Vector3, float) override {}
    void BreakLove() override {}
    void SetLoveHearts(engine::Transform* hearts) override { _loveHearts = hearts; }
    void Hit(Arrow&) override {}

    template <class B>
    static void Reflect(B& b) {
        // The key in content is "Size", not the member's name, so renaming it here means changing
        // the content too.
        b.Field("Size", &Dummy::_size);
    }

private:
    void Awake() override;
    // Keeps the interface's promise that Object() is null once the subject is destroyed.
    void OnDestroy() override { _object = nullptr; }

    engine::Event<Character*> _onDeadEvent;
    engine::Ref<engine::GameObject> _object;
    float _size = 0.5f;
    bool _isActive = false;
    bool _isCoupled = false;
    bool _inLove = false;
    bool _notLoveAble = false;
    engine::Ref<engine::Transform> _loveHearts;
};

}  // namespace game
