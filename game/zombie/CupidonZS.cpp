/*
 * Turns an archer towards the held pointer and fires arrows at it. Once ActivateControl has run,
 * two things work side by side: Update moves the aim mark, the line and the rotation frame by
 * frame, while FireLoop shoots and waits out the cooldown. Both ask Held for the pointer and heed
 * the shared pause, but an arrow flies straight at the finger even while the archer is still
 * turning.
 */
#include "game/zombie/CupidonZS.h"

#include <algorithm>
#include <cmath>

#include "engine/content/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "game/level/Arrow.h"
#include "game/level/Cupidon.h"
#include "game/zombie/CustomSettingsZS.h"
#include "game/zombie/FireshotZS.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CupidonZS);

namespace {

// Normalised linear interpolation of two rotations along the shorter way.
engine::Quaternion Nlerp(engine::Quaternion a, engine::Quaternion b, float t) {
    // A quaternion and its negation are the same rotation, so b is negated when the dot product is
    // negative; otherwise the blend would go the long way round.
    if (a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w < 0.f) b = {-b.x, -b.y, -b.z, -b.w};
    return engine::Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                              a.w + (b.w - a.w) * t}
        .Normalized();
}

}  // namespace

void CupidonZS::Start() {
    // The archer figure only poses here: this component aims and shoots.
    for (auto* figure : gameObject().GetComponentsInChildren<Cupidon>(true))
        figure->Disable(true);
    // _aimShown starts out true, so this first call gets past the early return in ShowAim and does
    // the hiding.
    ShowAim(false);
}

void CupidonZS::ActivateControl() {
    // A second loop would double the arrows, and its handle would replace the first one's, leaving
    // DeactivateControl unable to stop that loop.
    if (_active) return;
    _active = true;
    _fire = StartRoutine(FireLoop());
}

void CupidonZS::DeactivateControl() {
    _active = false;
    StopRoutine(_fire);
    ShowAim(false);
}

bool CupidonZS::Held(engine::Vector3& world) {
    if (!engine::Input::GetPointer()) return false;
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return false;
    engine::Vector2 screen = engine::Input::PointerPosition();
    world = camera->ScreenToWorldPoint({screen.x, screen.y, 0.f});
    world.z = 0.f;
    return true;
}

void CupidonZS::ShowAim(bool on) {
    if (on == _aimShown) return;
    _aimShown = on;
    if (_aim) _aim->SetActive(on);
    if (_lineAim) _lineAim->SetEnabled(on);
}

void CupidonZS::Update() {
    if (!_active || CustomSettingsZS::Pause()) return;
    engine::Vector3 p;
    if (!Held(p)) {
        ShowAim(false);
        return;
    }
    ShowAim(true);
    if (_aim) _aim->transform().SetPosition(p);
    engine::Transform& t = transform();
    engine::Vector3 at = t.Position();
    if (_lineAim && _lineAim->PositionCount() >= 2) {
        _lineAim->SetPosition(0, at);
        _lineAim->SetPosition(1, p);
    }
    engine::Vector3 euler = t.EulerAngles();
    // The archer faces along its x axis, so at rest (no turn) it stands upright; aiming left, its figure is
    // mirrored top to bottom to stay head up.
    float angle = std::atan2(p.y - at.y, p.x - at.x) * engine::mathf::Rad2Deg;
    engine::Quaternion target = engine::Quaternion::Euler({euler.x, euler.y, angle});
    // At speed 12 a frame of 1/60 s covers 0.2 of the remaining turn; one of 0.1 s gives 1.2,
    // clamped to 1 so the turn does not overshoot.
    float k = std::clamp(engine::Time::DeltaTime() * _rotationSpeed, 0.f, 1.f);
    t.SetRotation(Nlerp(t.Rotation(), target, k));
    if (engine::Transform* figure = _figure.Get()) {
        engine::Vector3 s = figure->LocalScale();
        float side = p.x < at.x ? -1.f : 1.f;
        // Flips only when the signs disagree: with y scale 1 and aiming left, 1 * -1 is negative
        // and y becomes -1; next frame the product is 1 and it stays.
        if (s.y * side < 0.f) figure->SetLocalScale({s.x, -s.y, s.z});
    }
}

engine::Routine CupidonZS::FireLoop() {
    for (;;) {
        engine::Vector3 p;
        if (CustomSettingsZS::Pause() || !Held(p)) {
            co_await engine::NextFrame();
            continue;
        }
        engine::Vector3 d = p - transform().Position();
        d.z = 0.f;
        float length = d.Magnitude();
        d = length > 1e-5f ? d / length : engine::Vector3{0.f, 1.f, 0.f};
        if (_fireshot) _fireshot->Show();
        Fire(d);
        // The cooldown is read anew after each shot, so a changed setting counts from the next
        // wait. Lifting and pressing the finger again meanwhile does not shorten it.
        co_await engine::Wait(CustomSettingsZS::Cooldown());
    }
}

Arrow* CupidonZS::Fire(engine::Vector3 direction) {
    if (!_arrowPrefab) return nullptr;
    engine::GameObject* o = engine::Instantiate(_arrowPrefab, transform().Position());
    if (!o) return nullptr;
    ++_shots;
    o->transform().SetParent(nullptr);
    o->transform().SetLocalScale(o->transform().LocalScale() * 0.5f);
    Arrow* arrow = o->GetComponent<Arrow>();
    if (arrow) arrow->Push(direction * _throwForce);
    return arrow;
}

bool CupidonZS::Call(const std::string& operation) {
    if (operation == "ActivateControl")
        ActivateControl();
    else if (operation == "DeactivateControl")
        DeactivateControl();
    else
        return false;
    return true;
}

}  // namespace game
