#include "game/level/ScriptableAnimationData.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace game {

namespace {

engine::Tween To(engine::Transform& target, ScriptableAnimationData::Kind kind, engine::Vector3 to,
                 float time) {
    if (kind == ScriptableAnimationData::Kind::Move) return engine::DOLocalMove(target, to, time);
    return engine::DOLocalRotate(target, to, time, engine::RotateMode::FastBeyond360);
}

}  // namespace

void ScriptableAnimationData::Enter(engine::Transform& target) const {
    if (_rewrite) End(target);
    engine::Ref<engine::Transform> ref = &target;
    ScriptableAnimationData self = *this;
    To(target, _kind, _start, _transitionSpeed).SetLink(target.gameObject()).OnComplete([ref, self] {
        if (ref) self.Do(*ref);
    });
}

// The move keeps the default ease; the turn uses its own, as authored.
void ScriptableAnimationData::Do(engine::Transform& target) const {
    engine::Tween t = To(target, _kind, _end, _speed);
    t.SetLink(target.gameObject());
    if (_kind == Kind::Rotate) t.SetEase(_ease);
    if (_loop) {
        t.SetLoops(-1, engine::LoopType::Yoyo);
        return;
    }
    engine::Ref<engine::Transform> ref = &target;
    ScriptableAnimationData self = *this;
    t.OnComplete([ref, self] {
        if (ref) self.End(*ref);
    });
}

void ScriptableAnimationData::End(engine::Transform& target) const {
    engine::Tween::Kill(target);
}

}  // namespace game
