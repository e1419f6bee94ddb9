/*
 * Shows one of three faces by fading their canvas groups against each other, while looping tweens
 * move the body to match. Play is a CrossFade of zero seconds, and each accepted CrossFade ends in
 * StartMotion, which first brings the body back to rest. Disabling the object stops the motion,
 * and it resumes only with the next Play or CrossFade.
 */
#include "game/ui/RateUsMascot.h"

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

namespace game {

ENGINE_REGISTER_COMPONENT(RateUsMascot);

void RateUsMascot::Awake() {
    // The hops are measured from this position, so it has to be taken before any motion shifts the
    // body.
    if (_body) {
        _restPosition = _body->LocalPosition();
        _rested = true;
    }
}

void RateUsMascot::OnDisable() {
    StopMotion();
}

engine::CanvasGroup* RateUsMascot::Face(const std::string& state) const {
    if (state == Idle) return _idle.Get();
    if (state == Reaction4) return _reaction4.Get();
    if (state == Reaction5) return _reaction5.Get();
    return nullptr;
}

void RateUsMascot::Play(const std::string& state) {
    CrossFade(state, 0.f);
}

void RateUsMascot::CrossFade(const std::string& state, float seconds) {
    if (state != Idle && state != Reaction4 && state != Reaction5) {
        engine::Log::Error("RateUsMascot: no state \"" + state + "\"");
        return;
    }
    _current = state;
    for (engine::CanvasGroup* face : {_idle.Get(), _reaction4.Get(), _reaction5.Get()}) {
        if (!face) continue;
        // A fade still running from the last change would fight the new alpha.
        engine::Tween::Kill(face);
        float to = face == Face(state) ? 1.f : 0.f;
        if (seconds <= 0.f)
            face->SetAlpha(to);
        else
            engine::DOFade(*face, to, seconds).SetUpdate(true);
    }
    StartMotion(state);
}

void RateUsMascot::StopMotion() {
    if (!_body) return;
    engine::Tween::Kill(*_body);
    // Until Awake has stored a rest position, restoring it would throw the body to the default
    // one.
    if (_rested) _body->SetLocalPosition(_restPosition);
    _body->SetLocalScale(engine::Vector3::One());
    _body->SetLocalEulerAngles(engine::Vector3::Zero());
}

// Idle breathes, four stars make it hop, five make it leap and wiggle.
void RateUsMascot::StartMotion(const std::string& state) {
    StopMotion();
    // On an inactive object the face and the current state still change, but the body stays at
    // rest.
    if (!_body || !gameObject().ActiveInHierarchy()) return;
    engine::Transform& body = *_body;
    if (state == Idle) {
        engine::DOScale(body, engine::Vector3{1.03f, 0.97f, 1.f}, 0.9f)
            .SetEase(engine::Ease::InOutSine)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetUpdate(true);
    } else if (state == Reaction4) {
        engine::DOLocalMoveY(body, _restPosition.y + 28.f, 0.28f)
            .SetEase(engine::Ease::OutQuad)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetUpdate(true);
    } else {
        engine::DOLocalMoveY(body, _restPosition.y + 56.f, 0.24f)
            .SetEase(engine::Ease::OutQuad)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetUpdate(true);
        // Turned to one side first, so the yoyo swings evenly between -7 and 7 degrees instead of
        // starting from upright.
        body.SetLocalEulerAngles({0.f, 0.f, -7.f});
        engine::DOLocalRotate(body, {0.f, 0.f, 7.f}, 0.24f)
            .SetEase(engine::Ease::InOutSine)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetUpdate(true);
        engine::DOScale(body, engine::Vector3{1.08f, 1.08f, 1.f}, 0.24f)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetUpdate(true);
    }
}

}  // namespace game
