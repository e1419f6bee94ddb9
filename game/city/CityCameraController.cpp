/*
 * Turns move and zoom requests into targets that Update chases every frame, so a newer request
 * simply replaces the older target. Each request first makes sure the starting targets were taken
 * from the rig, then gives up if the controller is disabled and the call is not forced. Waiting
 * callbacks run from Update, once pan and zoom have both settled.
 */
#include "game/city/CityCameraController.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CityCameraController);

namespace {
// Closer than this, a pan has stopped and a zoom has arrived.
constexpr float kArrived = 0.1f;
}  // namespace

void CityCameraController::Awake() {
    Init();
}

void CityCameraController::Init() {
    // Without a camera _init stays false, so a later request tries again. Once set, it keeps a
    // late Awake from overwriting targets that were already requested.
    if (_init || !_camera) return;
    _init = true;
    MovePosition = _camera->Outer();
    ZoomPosition = _camera->Inner();
}

engine::Vector3 CityCameraController::Clamp(engine::Vector3 place) const {
    // The bounds are put in order on each axis because std::clamp is undefined when the low one
    // exceeds the high one. An x of 42 between -30 and 30 becomes 30; y passes through unbounded.
    place.x = std::clamp(place.x, std::min(_minPosition.x, _maxPosition.x),
                         std::max(_minPosition.x, _maxPosition.x));
    place.z = std::clamp(place.z, std::min(_minPosition.z, _maxPosition.z),
                         std::max(_minPosition.z, _maxPosition.z));
    return place;
}

void CityCameraController::Move(engine::Vector3 place, float multiply, bool force) {
    Init();
    if (IsDisabled && !force) return;
    MovePosition = Clamp(place);
    _speed = _moveSpeed * multiply;
    _moveType = MoveType::Linear;
}

void CityCameraController::Move(engine::Vector3 place, bool force) {
    Move(place, 1.f, force);
}

void CityCameraController::MoveInertia(engine::Vector3 place, bool force) {
    Init();
    if (IsDisabled && !force) return;
    MovePosition = Clamp(place);
    _speed = _inertiaSpeed;
    _moveType = MoveType::Eaes;
}

void CityCameraController::ZoomIn(bool force) {
    Init();
    if (IsDisabled && !force) return;
    if (IsZoomed) return;
    IsZoomed = true;
    ZoomPosition = _zoomIn;
}

void CityCameraController::ZoomOut(bool force) {
    Init();
    if (IsDisabled && !force) return;
    if (!IsZoomed) return;
    IsZoomed = false;
    ZoomPosition = _zoomOut;
}

void CityCameraController::ZoomInstant(engine::Vector3 v, bool force) {
    Init();
    if (IsDisabled && !force) return;
    ZoomPosition = v;
    if (_camera) _camera->MoveInner(v);
    // Counts as zoomed in whatever v is, so the next ZoomOut takes effect while a ZoomIn keeps v
    // as the target.
    IsZoomed = true;
}

void CityCameraController::Update() {
    if (!_camera) return;
    float dt = engine::Time::DeltaTime();
    engine::Vector3 p = _camera->Outer();
    engine::Vector3 next;
    if (_moveType == MoveType::Eaes) {
        // Covers a share of the remaining gap: speed 20 and a 0.02 s frame give 0.4 of it. The cap
        // at 1 stops a long frame from overshooting.
        next = p + (MovePosition - p) * std::clamp(dt * _speed, 0.f, 1.f);
    } else {
        engine::Vector3 to = MovePosition - p;
        float step = dt * _speed;
        float left = to.Magnitude();
        // Constant speed: at 100 and 0.02 s the step is 2, so with 10 left the rig goes a fifth of
        // the way. The last step lands exactly on the target.
        next = left <= step || left == 0.f ? MovePosition : p + to * (step / left);
    }
    engine::Vector3 inner = _camera->Inner();
    // The pan is judged by the length of this frame's step, the zoom by the distance still left.
    if (engine::Vector3::Distance(next, p) < kArrived &&
        engine::Vector3::Distance(inner, ZoomPosition) < kArrived && !OnMovePlaceDoneEvent.empty()) {
        // Callbacks may queue new ones for the next arrival.
        auto done = std::move(OnMovePlaceDoneEvent);
        OnMovePlaceDoneEvent.clear();
        for (auto& call : done)
            if (call) call();
    }
    // ZoomPosition is read after the callbacks, so a zoom target they set counts this frame. A new
    // pan target waits for the next one, as the step is already worked out.
    inner = inner + (ZoomPosition - inner) * std::clamp(dt * 10.f, 0.f, 1.f);
    _camera->MoveInner(inner);
    _camera->MoveOuter(next);
}

}  // namespace game
