/*
 * Runs the climb through space from the routine that Follow starts: the camera dips, space is
 * shown, the arrow's base speed is scaled until it stops rising, and a flash covers the return.
 * Progress is measured by the vertical speed against its value at the start, not by time.
 * ClimbRoutine and TurnToHorizonRoutine run side by side on that measure, and LateUpdate moves
 * this object and the planet after the arrow. A lost arrow reads as speed 0, which ends both
 * loops.
 */
#include "game/modes/monsterflight/MM_Space.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"
#include "game/modes/monsterflight/MM_Arrow.h"
#include "game/modes/monsterflight/MM_Camera.h"
#include "game/modes/monsterflight/MM_LocationManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MM_Space);

namespace {
engine::Transform* RigCamera() {
    MM_Camera* rig = MM_Camera::Instance();
    return rig && rig->transform().ChildCount() > 0 ? rig->transform().GetChild(0) : nullptr;
}
float InOut(float t) {
    return engine::EvaluateEase(engine::Ease::InOutSine, engine::mathf::Clamp01(t));
}
}  // namespace

// The sprites start invisible because TurnToHorizonRoutine fades them in later.
void MM_Space::Follow(MM_Arrow& arrow) {
    _arrow = &arrow;
    for (auto& sprite : _spriteRenderers)
        if (sprite) sprite->SetColor(sprite->GetColor().WithAlpha(0.f));
    StartRoutine(ClimbRoutine());
}

float MM_Space::VerticalSpeed() const {
    return _arrow ? _arrow->Velocity().y : 0.f;
}

void MM_Space::ShowLocation() {
    gameObject().SetActive(true);
    for (auto& go : _location)
        if (go) go->SetActive(true);
}

// This object itself stays on, since FlashRoutine still has its second half to play; ClimbRoutine
// switches it off last.
void MM_Space::HideLocation() {
    for (auto& go : _location)
        if (go) go->SetActive(false);
}

engine::Routine MM_Space::ClimbRoutine() {
    // The camera dips under the arrow and looks up.
    engine::Transform* eye = RigCamera();
    if (eye) {
        engine::Vector3 from = eye->LocalPosition();
        engine::Quaternion turn = eye->LocalRotation(), to = engine::Quaternion::Euler(-15.f, 0.f, 0.f);
        // Takes 1.5 s, as long as the offset move and the fade to black that MM_Camera::Fallow
        // starts for its strongest shots.
        for (float t = 0.f; t < 1.5f;) {
            t += engine::Time::UnscaledDeltaTime();
            float k = InOut(t / 1.5f);
            eye->SetLocalPosition(engine::Vector3::Lerp(from, {0.f, -20.f, 0.f}, k));
            eye->SetLocalRotation(engine::Quaternion::Slerp(turn, to, k));
            co_await engine::NextFrame();
        }
    }
    if (_spaceActivator) _spaceActivator->ActivateSpaceLocation();
    MM_Arrow* arrow = _arrow.Get();
    if (!arrow) co_return;
    // Remembered so that the same speed can be put back at the top of the climb.
    float savedSpeed = arrow->BaseSpeed();
    arrow->SetBaseSpeed(savedSpeed * SlowMotion);
    MM_Camera* rig = MM_Camera::Instance();
    engine::Vector3 savedOffset = rig ? rig->OffsetPosition : engine::Vector3{};
    // The starting speed is the full mark for both routines; if it is not positive, neither loop
    // runs and the flash follows directly.
    float u = VerticalSpeed();
    StartRoutine(TurnToHorizonRoutine(u));
    for (float v = VerticalSpeed(); _arrow && v > 0.f; v = VerticalSpeed()) {
        // Falls from 1 to 0 as the arrow slows. At half the starting speed the planet's offset is
        // (1300, -1000), between (2000, -1400) at the start and (600, -600) at the top, and the
        // rig is halfway back to its reference offset.
        float c = u > 0.f ? engine::mathf::Clamp01(v / u) : 0.f;
        _planetOffsetPosition = {600.f + 1400.f * c, -600.f - 800.f * c, _planetOffsetPosition.z};
        if (rig)
            rig->OffsetPosition =
                rig->ReferenceOffsetPosition + (savedOffset - rig->ReferenceOffsetPosition) * c;
        co_await engine::NextFrame();
    }
    // The loop stops before c is written as 0, so the end values are set here.
    _planetOffsetPosition = {600.f, -600.f, _planetOffsetPosition.z};
    if (rig) rig->OffsetPosition = rig->ReferenceOffsetPosition;
    if (_arrow) _arrow->SetBaseSpeed(savedSpeed);
    co_await FlashRoutine();
    // Ends the following in LateUpdate, after the flash has finished.
    _arrow = nullptr;
    gameObject().SetActive(false);
}

engine::Routine MM_Space::FlashRoutine() {
    engine::Image* flash = _flashPanel.Get();
    if (flash) flash->gameObject().SetActive(true);
    for (float t = 0.f; t < 0.5f;) {
        t += engine::Time::UnscaledDeltaTime();
        if (flash) flash->SetColor(flash->GetColor().WithAlpha(engine::mathf::Clamp01(t / 0.5f)));
        co_await engine::NextFrame();
    }
    // Called while the panel is opaque, so the change of place is hidden.
    if (_spaceActivator) _spaceActivator->DeactivateSpaceLocation();
    for (float t = 0.f; t < 0.5f;) {
        t += engine::Time::UnscaledDeltaTime();
        if (flash) flash->SetColor(flash->GetColor().WithAlpha(1.f - engine::mathf::Clamp01(t / 0.5f)));
        co_await engine::NextFrame();
    }
    if (flash) flash->gameObject().SetActive(false);
}

// Uses the first half of the slowing: from u = 40, a speed of 30 gives k = 0.5, with the camera
// halfway to its neutral pose and the sprites half visible, and at 20 it is over.
engine::Routine MM_Space::TurnToHorizonRoutine(float u) {
    engine::Transform* eye = RigCamera();
    float half = u / 2.f;
    engine::Vector3 from = eye ? eye->LocalPosition() : engine::Vector3{};
    engine::Quaternion turn = eye ? eye->LocalRotation() : engine::Quaternion{};
    // The test of u against half fails unless u is positive, which also keeps the divisor below
    // above zero.
    for (float v = VerticalSpeed(); _arrow && v > half && u > half; v = VerticalSpeed()) {
        float k = InOut((v - half) / (u - half));
        if (eye) {
            eye->SetLocalPosition(engine::Vector3::Lerp(from, {}, 1.f - k));
            eye->SetLocalRotation(engine::Quaternion::Slerp(turn, {}, 1.f - k));
        }
        for (auto& sprite : _spriteRenderers)
            if (sprite) sprite->SetColor(sprite->GetColor().WithAlpha(1.f - k));
        co_await engine::NextFrame();
    }
}

// Reads the planet offset that ClimbRoutine writes, and does nothing once the arrow is cleared.
void MM_Space::LateUpdate() {
    MM_Arrow* arrow = _arrow.Get();
    if (!arrow) return;
    engine::Vector3 at = arrow->transform().Position();
    float dt = engine::Time::DeltaTime();
    engine::Vector3 self = engine::Vector3::SmoothDamp(transform().Position(), at + _offsetPosition,
                                                       _followerVelocity, _smoothTime, 1e9f, dt);
    transform().SetPosition(self);
    if (_planet)
        _planet->SetPosition(engine::Vector3::SmoothDamp(self, at + _planetOffsetPosition, _followerVelocity,
                                                         _smoothTime, 1e9f, dt));
}

}  // namespace game
