/*
 * Turns pointer input into loading, drawing and steering. Load puts an arrow in the bow, Gesture
 * measures the drag and hands it to Press, and letting go calls Release, which moves the arrow
 * from CurrentArrow to CurrentArrowReleased. From then on Steer maps press and release to the
 * start and end of a dive, until RayForward finds a chunk close ahead and takes control away;
 * MM_Arrow's Relaunch gives it back.
 */
#include "game/modes/monsterflight/MM_Bow.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics3d/Collider3D.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/modes/monsterflight/MM_Arrow.h"
#include "game/modes/monsterflight/MM_Camera.h"
#include "game/modes/monsterflight/MM_Chunk.h"
#include "game/ui/ClickHandler.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MM_Bow);

void MM_Bow::OnEnable() {
    if (_clickHandler) _click = _clickHandler->OnClickEvent.Subscribe([this] { OnClick(); });
}

void MM_Bow::OnDisable() {
    _click = {};
}

void MM_Bow::Start() {
    Load();
}

void MM_Bow::Load() {
    // At most one arrow is loaded at a time; a second call while one waits does nothing.
    if (CurrentArrow || !_arrowPrefab) return;
    engine::GameObject* go = engine::Instantiate(_arrowPrefab, _arrowContainer.Get());
    auto* arrow = go ? go->GetComponent<MM_Arrow>() : nullptr;
    if (!arrow) return;
    go->transform().SetLocalPosition(_minPos ? _minPos->LocalPosition() : engine::Vector3{});
    go->transform().Rotate({0.f, 0.f, 180.f});
    arrow->Bow = this;
    arrow->SetStatic(true);
    CurrentArrow = arrow;
    Tension = 0.f;
    OnLoadEvent.Invoke(*arrow);
}

void MM_Bow::OnClick() {
    _clicked = true;
    // The pull is measured from where the touch landed on the bow (the touch-down reaches us before this
    // frame's update has seen the pointer).
    _startTapPos = PointerWorldPoint();
}

engine::Vector3 MM_Bow::PointerWorldPoint() const {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return {};
    engine::Vector2 p = engine::Input::PointerPosition();
    return camera->ScreenToWorldPoint({p.x, p.y, camera->NearClipPlane()});
}

void MM_Bow::Update() {
    Gesture();
    Steer();
}

void MM_Bow::Gesture() {
    if (engine::Input::GetPointerUp() && _clicked) {
        _clicked = false;
        float length = _tapLength;
        _startTapPos = _currentTapPos = {};
        // A finger that has wandered _tapSize or further leaves the length at zero or below, which
        // cancels the shot and keeps the arrow loaded.
        if (length > 0.f) Release();
    } else if (engine::Input::GetPointer()) {
        engine::Vector3 p = PointerWorldPoint();
        if (_clicked) {
            _currentTapPos = p;
            float dx = _startTapPos.x - p.x, dy = _startTapPos.y - p.y;
            // With the defaults of 12 and 4, a finger 11.9 away from the landing point gives 0.4,
            // and one within 11.75 gives 1 or more, which Press clamps to a full pull.
            _tapLength = (_tapSize - std::sqrt(dx * dx + dy * dy)) * _tapScale;
            Press(_tapLength);
        } else {
            _startTapPos = p;
        }
    } else if (!engine::Input::GetPointerUp()) {
        _startTapPos = _currentTapPos = {};
    }
}

void MM_Bow::Steer() {
    MM_Arrow* arrow = CurrentArrowReleased.Get();
    if (!arrow || !arrow->IsActive) return;
    if (CanControllArrow) {
        if (engine::Input::GetPointerDown()) arrow->StartDiving();
        if (engine::Input::GetPointerUp()) arrow->StopDiving();
        RayForward();
    } else if (arrow->Step == MM_Arrow::FlyingStep::Diving) {
        // Control can be lost in mid-dive, and the pointer's release is no longer looked at then,
        // so the dive is ended here.
        arrow->StopDiving();
    }
}

void MM_Bow::Press(float a) {
    MM_Arrow* arrow = CurrentArrow.Get();
    if (!arrow) return;
    Tension = std::clamp(a, 0.f, 1.f);
    if (_minPos && _maxPos)
        arrow->transform().SetLocalPosition(
            engine::Vector3::Lerp(_minPos->LocalPosition(), _maxPos->LocalPosition(), Tension));
    if (_bowMesh) _bowMesh->SetBlendShapeWeight(0, Tension * 100.f);
}

void MM_Bow::Release() {
    MM_Arrow* arrow = CurrentArrow.Get();
    if (!arrow) return;
    arrow->transform().SetParent(nullptr);
    arrow->SetStatic(false);
    CurrentArrowReleased = arrow;
    CurrentArrow = nullptr;
    // Listeners run before the push and could destroy the arrow, hence the check that follows.
    // Tension is not reset, because Push takes it as the load and the trail choice reads it again
    // on a relaunch.
    OnFireEvent.Invoke(*arrow);
    if (arrow->IsAlive()) arrow->Push(Direction, Power, Tension);
    if (_bowMesh) _bowMesh->SetBlendShapeWeight(0, 0.f);
}

void MM_Bow::RayForward() {
    MM_Arrow* arrow = CurrentArrowReleased.Get();
    if (!arrow) return;
    engine::Vector3 from = arrow->transform().Position();
    for (const engine::RaycastHit& hit :
         engine::Physics3D::RaycastAll(from, arrow->Direction, _rayDistance)) {
        if (!hit.Collider->gameObject().GetComponentInParent<MM_Chunk>()) continue;
        // As the game always measured it: from the object hit, not from the point.
        if (engine::Vector3::Distance(hit.Collider->transform().Position(), from) >= 750.f) continue;
        if (MM_Camera* camera = MM_Camera::Instance()) camera->MoveAwayFromGround(0.75f);
        // One close chunk is enough. With control gone Steer stops casting the ray, so the camera
        // is moved once for each loss of control.
        CanControllArrow = false;
        break;
    }
}

}  // namespace game
