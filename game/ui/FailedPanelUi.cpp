/*
 * Hides its root in Awake, then in Start subscribes to the level's failure event and to its two
 * buttons. A failure shows the root and slides the rect up, while the buttons pass restart and
 * skip on to the level master.
 */
#include "game/ui/FailedPanelUi.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/level/LevelMaster.h"
#include "game/ui/ClickTweenerPlayUi.h"

namespace game {

ENGINE_REGISTER_COMPONENT(FailedPanelUi);

void FailedPanelUi::Awake() {
    if (_root) _root->SetActive(false);
}

void FailedPanelUi::Start() {
    _master = LevelMaster::Instance();
    if (_master) _failed = _master->OnFailedEvent.Subscribe([this] { Show(); });
    if (_restartButton) _restart = _restartButton->OnClick.Subscribe([this] { OnClickRestart(); });
    if (_skipButton) _skip = _skipButton->OnClick.Subscribe([this] { OnClickSkip(); });
}

void FailedPanelUi::Show() {
    if (_root) _root->SetActive(true);
    if (!_rect) return;
    // Authored below the screen; it slides up to its anchors.
    engine::Ref<engine::RectTransform> rect = _rect;
    // Just y changes: a rect authored at (30, -900) ends at (30, 0).
    engine::Vector2 to{rect->AnchoredPosition().x, 0.f};
    // Both lambdas hold their own checked reference, so a rect destroyed during the slide is
    // neither read nor written.
    engine::DOTo<engine::Vector2>([rect] { return rect ? rect->AnchoredPosition() : engine::Vector2{}; },
                                  [rect](engine::Vector2 p) {
                                      if (rect) rect->SetAnchoredPosition(p);
                                  },
                                  to, SlideTime)
        .SetLink(*_rect);
}

void FailedPanelUi::Hide() {
    if (_root) _root->SetActive(false);
}

// A root that is switched on under an inactive parent counts as not shown.
bool FailedPanelUi::IsShown() const {
    return _root && _root->ActiveInHierarchy();
}

void FailedPanelUi::OnClickRestart() {
    if (_master) _master->Restart();
}

void FailedPanelUi::OnClickSkip() {
    // Only a lost level is skipped: once a skip is granted the level has ended as skipped.
    if (_master && _master->IsEnd && _master->Result == LevelMaster::ResultType::Loose) _master->Skip();
}

}  // namespace game
