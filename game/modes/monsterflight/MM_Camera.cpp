/*
 * Moves the rig by smoothing it toward the followed point plus OffsetPosition in LateUpdate. The
 * effects are routines that shift OffsetPosition over some frames, and the smoothing turns that
 * into motion. They share the single slot _effect through Play, so a new effect replaces the
 * running one, while the fade of the background runs apart from them. Fallow must come first,
 * since it sets the offset and the reference that the shot effect returns to.
 */
#include "game/modes/monsterflight/MM_Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/tween/Ease.h"
#include "game/core/SingleInstance.h"
#include "game/modes/monsterflight/MM_Arrow.h"
#include "game/modes/monsterflight/MM_Bow.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MM_Camera);

namespace {
// So far along x that the rig's own moves hardly turn the view: climbing 100 units tilts it by
// only about 0.6 degrees.
constexpr float kHorizonDistance = 10000.f;
const engine::Vector3 kShotKick{-20.f, -2.5f, 0.f};
const engine::Vector3 kDive{-35.f, 10.f, 0.f};
const engine::Vector3 kToSpace{-30.f, 15.f, 0.f};
const engine::Vector3 kAwayFromGround{-30.f, 5.f, 0.f};
}  // namespace

MM_Camera* MM_Camera::Instance() {
    return SingleInstance<MM_Camera>::InScene();
}

void MM_Camera::Awake() {
    CurrentHorizonY = _horizonY;
    _bow = engine::FindObjectOfType<MM_Bow>();
}

// The camera is expected as the rig's first child; a rig with no children gives null, which
// SpaceColorRoutine checks for.
engine::Camera* MM_Camera::MainCamera() const {
    if (transform().ChildCount() == 0) return nullptr;
    return transform().GetChild(0)->gameObject().GetComponent<engine::Camera>();
}

// The gap between rig and arrow at this moment becomes both the live offset and the reference.
// Power times Tension picks the effect: 2 times 0.9 is 1.8 and gives the kick, above 2.5 gives the
// turn to space with the fade, and 1.5 or less gives none.
void MM_Camera::Fallow(MM_Arrow& arrow) {
    _arrow = &arrow;
    transform().SetParent(&arrow.transform());
    OffsetPosition = ReferenceOffsetPosition = transform().Position() - arrow.transform().Position();
    float x = _bow ? _bow->Power * _bow->Tension : 0.f;
    if (x > 2.5f) {
        CanLookAtHorizon = false;
        RotateToSpace(3.f);
        SpaceColor(3.f);
    } else if (x > 1.5f) {
        ShowShotEffect();
    }
}

void MM_Camera::LateUpdate() {
    float horizonX = _horizonPoint ? _horizonPoint->Position().x : 0.f;
    transform().LookAt({horizonX + kHorizonDistance, CurrentHorizonY, 0.f});
    MM_Arrow* arrow = _arrow.Get();
    // Without an arrow the rig still turns to the horizon but stays where it is.
    if (!arrow) return;
    // Once stuck the arrow hangs under its tip: the rig follows the tip.
    engine::Transform* parent = arrow->transform().Parent();
    engine::Vector3 target = (parent ? parent->Position() : arrow->transform().Position()) + OffsetPosition;
    transform().SetPosition(engine::Vector3::SmoothDamp(transform().Position(), target, _followerVelocity,
                                                        _smoothTime, 1e9f, engine::Time::DeltaTime()));
}

// A replaced move leaves OffsetPosition where it had got to, and the next one starts there: a dive
// cut at half time has already added (-17.5, 5, 0).
void MM_Camera::Play(engine::Routine routine) {
    StopRoutine(_effect);
    _effect = StartRoutine(std::move(routine));
}

// Each frame writes a value between the fixed ends, so other changes to OffsetPosition are
// overwritten while it runs. Setting CaptureOffset ends it early.
engine::Routine MM_Camera::MoveOffset(engine::Vector3 by, float duration, bool eased) {
    engine::Vector3 from = OffsetPosition, to = from + by;
    for (float t = 0.f; t < duration && !CaptureOffset;) {
        // Time is added before use, so the last pass has k at 1 and lands exactly on the end: 0.25
        // s in frames of 0.1 s gives 0.4, 0.8, 1.
        t += engine::Time::UnscaledDeltaTime();
        float k = engine::mathf::Clamp01(t / duration);
        if (eased) k = engine::EvaluateEase(engine::Ease::InOutSine, k);
        OffsetPosition = engine::Vector3::Lerp(from, to, k);
        co_await engine::NextFrame();
    }
}

engine::Routine MM_Camera::ShotRoutine() {
    co_await MoveOffset(kShotKick, 0.25f, false);
    // Worked out after the kick has ended, so it leads back to the reference even if the kick
    // began from a shifted offset.
    co_await MoveOffset(ReferenceOffsetPosition - OffsetPosition, 2.f, false);
}

void MM_Camera::ShowShotEffect() {
    Play(ShotRoutine());
}

void MM_Camera::ShowDivingEffect() {
    Play(MoveOffset(kDive, 0.5f, false));
}

void MM_Camera::RotateToSpace(float time) {
    Play(MoveOffset(kToSpace, time / 2.f, false));
}

engine::Routine MM_Camera::MoveAwayRoutine(float time) {
    engine::Vector3 from = OffsetPosition, to = from + kAwayFromGround;
    engine::Vector3 startPosition = transform().Position();
    for (float t = 0.f; t < time && !CaptureOffset;) {
        t += engine::Time::UnscaledDeltaTime();
        float k = engine::EvaluateEase(engine::Ease::InOutSine, engine::mathf::Clamp01(t / time));
        OffsetPosition = engine::Vector3::Lerp(from, to, k);
        if (MM_Arrow* arrow = _arrow.Get()) {
            engine::Quaternion look =
                engine::Quaternion::LookRotation(arrow->transform().Position() - startPosition);
            // The pull toward the arrow weakens from nearly full to nothing as k reaches 1.
            transform().SetLocalRotation(
                engine::Quaternion::Slerp(transform().LocalRotation(), look, 1.f - k));
        }
        co_await engine::NextFrame();
    }
}

void MM_Camera::MoveAwayFromGround(float time) {
    Play(MoveAwayRoutine(time));
}

engine::Routine MM_Camera::SpaceColorRoutine(float time) {
    engine::Camera* camera = MainCamera();
    if (!camera) co_return;
    engine::Color from = camera->BackgroundColor();
    float duration = time / 2.f;
    for (float t = 0.f; t < duration;) {
        t += engine::Time::UnscaledDeltaTime();
        float k = engine::mathf::Clamp01(t / duration);
        // Fades to opaque black over half the given time; an alpha of 0.5 is 0.75 midway.
        camera->SetBackgroundColor(
            {from.r * (1.f - k), from.g * (1.f - k), from.b * (1.f - k), from.a + (1.f - from.a) * k});
        co_await engine::NextFrame();
    }
}

void MM_Camera::SpaceColor(float time) {
    // Started outside Play so that it does not stop the offset move that Fallow began just before.
    StartRoutine(SpaceColorRoutine(time));
}

}  // namespace game
