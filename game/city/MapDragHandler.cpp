/*
 * Turns one press on the layer into a pan, a glide or a tap. OnPointerDown records the grabbed
 * ground point and arms the drag; Update then moves the camera each frame and, on release, chooses
 * by the time held. _clicked marks a press still to be finished, while _isDrag is set only if the
 * camera was enabled at the press. Positions are compared on the ground plane, not in pixels.
 */
#include "game/city/MapDragHandler.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/math/Plane.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MapDragHandler);

namespace {
// A release sooner than this after the press is a tap.
constexpr double kTapTime = 0.2;

double Now() {
    return engine::Time::GameTimePrecise();
}
}  // namespace

// Leaves out unchanged when there is no main camera or the ray misses.
bool MapDragHandler::GroundPoint(engine::Vector2 screen, engine::Vector3& out) const {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return false;
    engine::Ray ray = camera->ScreenPointToRay({screen.x, screen.y, 0.f});
    float enter = 0.f;
    if (!engine::Plane({0.f, 1.f, 0.f}, {0.f, 0.f, 0.f}).Raycast(ray, enter)) return false;
    out = ray.GetPoint(enter);
    return true;
}

void MapDragHandler::OnPointerDown(const engine::PointerEventData& data) {
    // Set before the camera test, so a press on a disabled camera is still tracked although it
    // starts no drag.
    _clicked = true;
    CityCameraController* camera = _camera.Get();
    if (!camera || camera->IsDisabled) return;
    _isDrag = true;
    GroundPoint(data.Position, _dragStartPosition);
    _clickDragCooldown = Now() + kTapTime;
    if (CityCamera* rig = camera->Rig()) _lastPosition = rig->Outer();
    _speed = 0.f;
    _inertia = {};
}

void MapDragHandler::OnPointerUp(const engine::PointerEventData&) {
    // _isDrag is cleared by Update on release, so this test tells a drag apart only while that has
    // not yet run.
    if (!_isDrag) OnClickEvent.Invoke();
}

void MapDragHandler::Update() {
    if (!_clicked) return;
    CityCameraController* camera = _camera.Get();
    CityCamera* rig = camera ? camera->Rig() : nullptr;
    if (!rig) return;
    engine::Vector2 pointer = engine::Input::PointerPosition();
    if (engine::Input::GetPointer() && _isDrag) {
        if (GroundPoint(pointer, _dragCurrentPosition)) {
            // Shifts the rig by the gap between the grabbed point and the point now under the
            // finger. With the rig at x 10, the grab at 4 and the finger over 6, the target is 8,
            // which brings point 4 back under the finger.
            _movePosition = rig->Outer() + _dragStartPosition - _dragCurrentPosition;
            engine::Vector3 step = _movePosition - _lastPosition;
            // A near-zero step gives no direction, so it is not normalized and a release then
            // glides nowhere.
            _inertia = step.Magnitude() < 0.00001f ? engine::Vector3{} : step.Normalized();
            camera->Move(_movePosition, false);
        }
    }
    if (engine::Input::GetPointerUp()) {
        if (_isDrag) {
            _isDrag = false;
            if (Now() > _clickDragCooldown) {
                // With the default settings a speed of 30 glides 3 units, while 150 would give 15
                // and is cut to 10.
                float c = std::clamp(_speed * _inertiaMultiplier, _inertiaMin, _inertiaMax);
                camera->MoveInertia(camera->MovePosition + _inertia * c, false);
            } else {
                ClickBuildings(pointer);
            }
        }
        _clicked = false;
    }
    if (_isDrag) {
        float dt = engine::Time::DeltaTime();
        // Skipped on the release frame, as _isDrag is already false, so the glide uses the speed
        // of the frame before. A zero frame time keeps the old speed instead of dividing by it.
        if (dt > 0.f) _speed = engine::Vector3::Distance(_lastPosition, rig->Outer()) / dt;
        _lastPosition = rig->Outer();
    }
}

void MapDragHandler::ClickBuildings(engine::Vector2 screen) {
    engine::Canvas* canvas = _canvas.Get();
    if (!canvas) return;
    auto& ui = engine::World::Get().GetSystem<engine::UiSystem>();
    // Every element under the point, not only the topmost: the tap lands on this layer and must still
    // reach the overlays drawn under or over it.
    std::vector<engine::Ref<engine::GameObject>> hits;
    // Hits are collected first and pressed afterwards, because a click handler may change the
    // interface being walked through.
    for (const auto& e : ui.Elements(*canvas)) {
        if (!e.graphic || &e.graphic->gameObject() == &gameObject()) continue;
        const engine::Graphic& g = *e.graphic;
        if (!g.RaycastTarget() || !g.IsActiveAndEnabled()) continue;
        if (e.clipped && !engine::RectHas(e.clip, screen)) continue;
        // HitTest works in the element's own space, so the screen point is taken back through the
        // inverse of its transform.
        engine::Vector2 local = canvas->LocalToScreen(*e.transform).Inverse().MultiplyPoint(screen).XY();
        if (!g.HitTest(local) || !engine::CanvasGroup::Combined(*e.transform).blocksRaycasts) continue;
        hits.push_back(&e.graphic->gameObject());
    }
    for (const auto& ref : hits) {
        engine::GameObject* hit = ref.Get();
        if (!hit) continue;  // an earlier press removed it
        engine::PointerEventData data;
        data.Position = screen;
        data.PressPosition = screen;
        data.Target = hit;
        // The handler interface has no enabled state, so the cast to Component is needed to skip
        // disabled ones.
        for (auto* handler : hit->GetComponents<engine::IPointerClickHandler>())
            if (auto* c = dynamic_cast<engine::Component*>(handler); c && c->IsActiveAndEnabled())
                handler->OnPointerClick(data);
    }
}

}  // namespace game
