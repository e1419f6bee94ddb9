#include "game/ui/FailedPanelUi.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/level/Arrow.h"
#include "game/level/Bow.h"
#include "game/level/Character.h"
#include "game/level/Cupidon.h"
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
    Cupidon* cupidon = _master ? _master->GetCupidon() : nullptr;
    _bow = cupidon ? cupidon->GetBow() : nullptr;
    if (_bow) _fire = _bow->OnFireEvent.Subscribe([this] { OnFire(); });
    if (_restartButton) _restart = _restartButton->OnClick.Subscribe([this] { OnClickRestart(); });
    if (_skipButton) _skip = _skipButton->OnClick.Subscribe([this] { OnClickSkip(); });
}

void FailedPanelUi::OnFire() {
    _shot = _bow ? _bow->LastShot() : nullptr;
    _passed.clear();
}

void FailedPanelUi::Update() {
    Arrow* arrow = _shot.Get();
    if (!arrow || !arrow->IsActive || !_master) return;
    engine::Vector3 at = arrow->transform().Position();
    for (const auto& ref : _master->Characters()) {
        Character* c = ref.Get();
        if (!c || c->InLove() || c->NotLoveAble()) continue;
        // Size is half the body's width: within one width of its side is within three halves of its centre.
        float reach = 3.f * c->Size();
        if ((c->Center() - at).SqrMagnitude() > reach * reach) continue;
        if (std::find(_passed.begin(), _passed.end(), ref) == _passed.end()) _passed.push_back(ref);
    }
}

bool FailedPanelUi::IsNearMiss() const {
    // One the arrow struck is in love now: passing through it was no miss.
    return std::any_of(_passed.begin(), _passed.end(), [](const engine::Ref<Character>& c) {
        return c && !c->InLove() && !c->NotLoveAble();
    });
}

void FailedPanelUi::Show() {
    bool near = IsNearMiss();
    if (_closeHint) _closeHint->SetActive(near);
    if (_plainHint) _plainHint->SetActive(!near);
    if (_root) _root->SetActive(true);
    if (!_rect) return;
    // Authored below the screen; it slides up to its anchors.
    engine::Ref<engine::RectTransform> rect = _rect;
    engine::Vector2 to{rect->AnchoredPosition().x, 0.f};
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
