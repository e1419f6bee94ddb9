/*
 * Moves the ball with tweens tagged with its own transform, so a new hold, a new pass or the
 * ball's destruction can kill the motion under way. Awake keeps the starting parent, and Pass
 * hands the ball back to it before the flight. LateUpdate then fits the shadow to the ball's
 * height.
 */
#include "game/city/CivilianToyFootball.h"

#include <algorithm>

#include "engine/tween/Tweens.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CivilianToyFootball);

void CivilianToyFootball::Awake() {
    _home = transform().Parent();
}

void CivilianToyFootball::OnDestroy() {
    engine::Tween::Kill(transform());
}

void CivilianToyFootball::Bind(engine::Transform& holder) {
    engine::Transform& t = transform();
    engine::Tween::Kill(t);
    t.SetParent(&holder, true);
    engine::Sequence play = engine::DOSequence();
    play.Append(engine::DOLocalMove(t, {1.f, -1.f, 0.f}, 0.5f));
    play.OnComplete([this] {
        engine::Transform& ball = transform();
        engine::DOLocalMoveY(ball, 1.f, 0.6f)
            .SetEase(engine::Ease::OutSine)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetTarget(ball);
    });
    play.SetTarget(t);
    play.SetLink(*this);
}

void CivilianToyFootball::Pass(engine::Vector3 to, std::function<void()> arrived) {
    engine::Transform& t = transform();
    engine::Tween::Kill(t);
    t.SetParent(_home.Get(), true);
    // Flight time grows with distance, so the speed stays constant: 10 units at 20 take 0.5
    // seconds.
    float duration = engine::Vector3::Distance(t.Position(), to) / PassSpeed;
    engine::DOMove(t, to, duration).SetTarget(t).SetLink(*this).OnComplete(std::move(arrived));
}

void CivilianToyFootball::LateUpdate() {
    if (!_shadow) return;
    float h = transform().Position().y;
    // Height 0.25 gives scale 0.75; from height 1 up the scale is 0, and below ground it stays 1.
    float s = h < 0.f ? 1.f : 1.f - std::min(h, 1.f);
    engine::Transform& shadow = _shadow->transform();
    shadow.SetLocalScale({s, 0.2f * s, s});
    // The shadow stays on the ground under the ball.
    engine::Vector3 p = transform().Position();
    shadow.SetPosition({p.x, 0.02f, p.z});
}

}  // namespace game
