/*
 * Wires the city screen to its master and holds two helpers for filling scrolling lists. Awake
 * subscribes the buttons; Start finds the master, brings up the build menu and then makes one
 * overlay for each build place. The settle window and leaving the city are passed straight on. A
 * list is meant to be emptied with ClearList, refilled, and then measured with
 * FitRowAndScrollLeft.
 */
#include "game/city/CityUi.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiSystem.h"
#include "game/city/BuildPlace.h"
#include "game/city/CityBuildSettlerUi.h"
#include "game/city/CityBuildUi.h"
#include "game/city/CityBuilding.h"
#include "game/city/LevelMasterCity.h"
#include "game/ui/ClickTweenerPlayUi.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CityUi);

void CityUi::Awake() {
    if (_exitButton) _exitClick = _exitButton->OnClick.Subscribe([this] { Exit(); });
    if (_zoomButton)
        _zoomClick = _zoomButton->OnClick.Subscribe([this] {
            // The master is looked up in Start, later than this subscription, so a press before
            // then does nothing.
            if (_master) _master->Zoom();
        });
}

void CityUi::Start() {
    _master = LevelMasterCity::Instance();
    if (!_master) return;
    if (_buildUi) {
        _buildUi->Init(*this);
        _buildUi->Show();
    }
    // The overlays need all three references; the build menu above is shown even when one is
    // missing.
    if (!_buildingPrefab || !_buildingUiContainer || !_mainCanvas) return;
    for (BuildPlace* place : _master->BuildPlaces()) {
        if (!place) continue;
        engine::GameObject* copy = engine::Instantiate(_buildingPrefab, _buildingUiContainer.Get());
        if (auto* overlay = copy ? copy->GetComponent<CityBuilding>() : nullptr)
            overlay->Init(*_mainCanvas, *_master, *place);
    }
}

void CityUi::ShowSettle(Building& building) {
    if (_settleUi) _settleUi->ShowSettle(building);
}

void CityUi::ShowHide(bool show) {
    if (_root) _root->SetActive(show);
}

void CityUi::Exit() {
    if (_master) _master->Exit();
}

void ClearList(engine::Transform& content) {
    for (engine::Transform* child : content.Children()) {
        // The object outlives this call, so it is switched off first; FitRowAndScrollLeft counts
        // active children only and would otherwise add its width.
        child->gameObject().SetActive(false);
        engine::Destroy(&child->gameObject());
    }
}

void FitRowAndScrollLeft(engine::RectTransform& content) {
    auto* row = content.gameObject().GetComponent<engine::HorizontalLayoutGroup>();
    engine::RectTransform* viewport = nullptr;
    engine::ScrollRect* scroll = nullptr;
    // The viewport and the scroll are both looked for on the direct parent; if either is absent,
    // its step below is skipped.
    if (engine::Transform* parent = content.transform().Parent()) {
        viewport = parent->gameObject().GetComponent<engine::RectTransform>();
        scroll = parent->gameObject().GetComponent<engine::ScrollRect>();
    }
    // Padding of 10 on both sides, three children 100 wide and a spacing of 5 give 20 + 300 + 10 =
    // 330. A viewport 400 wide raises that to 400.
    float width = row ? float(row->Padding().Left + row->Padding().Right) : 0.f;
    int shown = 0;
    for (engine::Transform* child : content.transform().Children()) {
        auto* rt = child->gameObject().GetComponent<engine::RectTransform>();
        if (!rt || !child->gameObject().ActiveSelf()) continue;
        width += rt->SizeDelta().x;
        ++shown;
    }
    // Gaps lie only between children, one fewer than are shown; a single child or an empty row
    // adds none.
    if (row && shown > 1) width += row->Spacing() * float(shown - 1);
    if (viewport) width = std::max(width, viewport->Size().x);
    content.SetSizeDelta({width, content.SizeDelta().y});
    // The normalized position depends on the sizes of content and viewport, so the new width has
    // to be laid out before scrolling.
    engine::World::Get().GetSystem<engine::UiSystem>().UpdateLayout();
    if (scroll) {
        // Any glide left from an earlier drag would carry the row away from its left end.
        scroll->StopMovement();
        scroll->SetNormalizedPosition({0.f, scroll->NormalizedPosition().y});
    }
}

}  // namespace game
