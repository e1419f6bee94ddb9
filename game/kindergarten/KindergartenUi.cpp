/*
 * Turns pointer drags into page turns by moving one view along x, where page Index rests at
 * -_viewSize.x * Index. Update follows the drag, DragEndAuto and DragEnd choose the resting place,
 * and MoveViewTo tweens there and refreshes the page dots. Spot taps arrive through the level
 * master's event and open the chooser window.
 */
#include "game/kindergarten/KindergartenUi.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiSystem.h"
#include "game/kindergarten/KinderGartenPlace.h"
#include "game/kindergarten/KindergartenPlacerUi.h"
#include "game/kindergarten/LevelMasterKindergarten.h"
#include "game/ui/ClickTweenerPlayUi.h"

namespace game {

ENGINE_REGISTER_COMPONENT(KindergartenUi);

void KindergartenUi::Start() {
    _levelMaster = LevelMasterKindergarten::Instance();
    if (_levelMaster)
        _clickPlace =
            _levelMaster->OnClickPlaceEvent.Subscribe([this](KinderGartenPlace& p) { OnClickPlace(p); });
    if (_closeButton) _close = _closeButton->OnClick.Subscribe([this] { OnClickClosePlace(); });
    UpdatePointers();
}

// Without a main camera the raw screen position is returned, with z at zero.
engine::Vector3 KindergartenUi::Pointer() const {
    const engine::Camera* camera = engine::Camera::Main();
    engine::Vector2 p = engine::Input::PointerPosition();
    return camera ? camera->ScreenToWorldPoint({p.x, p.y, PointerDepth}) : engine::Vector3{p.x, p.y, 0.f};
}

void KindergartenUi::Update() {
    if (!_view) return;
    engine::Transform& view = *_view;
    if (engine::Input::GetPointerDown()) {
        // A press on the interface (the exit button, the open chooser) belongs to it, not to the pages.
        const auto* ui = engine::World::Get().FindSystem<engine::UiSystem>();
        if (!(ui && ui->PressBeganOverUi())) {
            engine::Tween::Kill(view);
            engine::Vector3 pointer = Pointer(), at = view.Position();
            // Keeping the distance between view and pointer stops the view from jumping to the
            // pointer when the drag begins.
            _clickOffset = {at.x - pointer.x, 0.f, at.z - pointer.z};
            IsDrag = true;
        }
    } else if (engine::Input::GetPointer() && IsDrag) {
        engine::Vector3 at = view.Position();
        float x = engine::mathf::Clamp(Pointer().x + _clickOffset.x, _minPos.x, _maxPos.x);
        view.SetPosition({x, 0.f, at.z});
        float rest = _viewSize.x * float(Index);
        // With the default sizes, page 1 rests at 20: dragging to x = -33 is 13 away, more than
        // 12, so Index becomes 2 and the view goes on to -40.
        if (std::fabs(std::fabs(x) - rest) > _maxDistanceToSlide) {
            if (std::fabs(x) > rest) {
                // On the last page Index stays, and DragEndAuto brings the view back to that page.
                if (Index <= PageCount - 2) ++Index;
                DragEndAuto();
            } else if (std::fabs(x) < rest) {
                if (Index > 0) --Index;
                DragEndAuto();
            }
        }
    }
    // A page turn has already cleared IsDrag, so the release that follows it does not settle the
    // view a second time.
    if (engine::Input::GetPointerUp() && IsDrag) DragEnd();
}

void KindergartenUi::DragEndAuto() {
    IsDrag = false;
    MoveViewTo(-_viewSize.x * float(Index));
}

void KindergartenUi::DragEnd() {
    IsDrag = false;
    if (!_view || _viewSize.x == 0.f) return;
    // Halves go to the even neighbour.
    float c = std::nearbyint(_view->Position().x / _viewSize.x);
    // The view's x runs from 0 down to negative values, hence the absolute value: -27 / 20 rounds
    // to -1, giving page 1 and a target of -20.
    Index = int(std::fabs(c));
    MoveViewTo(_viewSize.x * c);
}

// Expects a page from 0 to PageCount - 1, because Index and the target x are taken straight from
// it.
void KindergartenUi::ScrollTo(int page) {
    Index = page;
    DragEndAuto();
}

void KindergartenUi::MoveViewTo(float x) {
    if (!_view) return;
    IsBusy = true;
    // An earlier slide must stop first, or two tweens would drive the same x.
    engine::Tween::Kill(*_view);
    engine::DOMoveX(*_view, x, 0.5f).SetLink(*this).OnComplete([this] { IsBusy = false; });
    UpdatePointers();
}

void KindergartenUi::UpdatePointers() {
    for (const auto& dot : _indexPointers) {
        if (!dot || dot->ChildCount() == 0) continue;
        // A dot's order under its parent, not its position in the list, decides which page it
        // stands for.
        dot->GetChild(0)->gameObject().SetActive(dot->GetSiblingIndex() == Index);
    }
}

void KindergartenUi::OnClickPlace(KinderGartenPlace& place) {
    if (!_placeUiWindow) return;
    _placeUiWindow->Show(true);
    _placeUiWindow->Init(place.Place);
}

void KindergartenUi::OnClickClosePlace() {
    if (_placeUiWindow) _placeUiWindow->Show(false);
}

}  // namespace game
