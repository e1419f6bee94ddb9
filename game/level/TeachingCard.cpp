#include "game/level/TeachingCard.h"

#include "engine/core/GameObject.h"
#include "game/level/LevelMaster.h"
#include "game/services/TimeManager.h"
#include "game/ui/ClickTweenerPlayUi.h"

namespace game {

ENGINE_REGISTER_COMPONENT(TeachingCard);

void TeachingCard::Awake() {
    if (_root) _root->SetActive(false);
}

void TeachingCard::Start() {
    _master = LevelMaster::Instance();
    if (auto* button = _button.Get()) _click = button->OnClick.Subscribe([this] { Hide(); });
    LevelMaster* master = _master.Get();
    if (!master) {
        Show();
        return;
    }
    // Held from the first frame, so play cannot start before the card is up.
    master->HoldStart();
    _holding = true;
    _awake = master->OnAwakeGameEvent.Subscribe([this] { Show(); });
}

void TeachingCard::OnDestroy() {
    // A card still up when the level goes leaves neither the game paused nor the start held.
    if (_paused)
        if (auto* time = TimeManager::Instance()) time->SetPause(false);
    if (_holding)
        if (auto* master = _master.Get()) master->ReleaseStart();
}

bool TeachingCard::IsShown() const {
    return _root && _root->ActiveInHierarchy();
}

void TeachingCard::Show() {
    if (_root) _root->SetActive(true);
    if (auto* time = TimeManager::Instance()) {
        time->SetPause(true);
        _paused = true;
    }
}

void TeachingCard::Hide() {
    if (!IsShown()) return;
    if (_root) _root->SetActive(false);
    if (auto* time = TimeManager::Instance(); time && _paused) time->SetPause(false);
    _paused = false;
    if (!_holding) return;
    _holding = false;
    if (auto* master = _master.Get()) master->ReleaseStart();
}

}  // namespace game
