/*
 * Runs the closing panel of a mini-game visit. SetStory picks the titles, OnGameComplete fills the
 * panel from the profile and slides it in, and a click on Next or the city hides it, opens the
 * gold window and ends in the scene controller's Continue. SetStory has to come before that click,
 * because the gold title is read there.
 */
#include "game/minigames/MiniGameResultWindow.h"

#include <algorithm>

#include "engine/content/Template.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Profile.h"
#include "game/core/data/Paths.h"
#include "game/minigames/LevelMasterMiniGame.h"
#include "game/services/ServiceProfile.h"
#include "game/ui/ClickTweenerPlayUi.h"
#include "game/ui/WindowLevelCompletedGreen.h"
#include "game/ui/WindowManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MiniGameResultWindow);

namespace {
constexpr const char* kSettingsWindow = "WindowSettings";
}

void MiniGameResultWindow::Awake() {
    _master = LevelMasterMiniGame::Instance();
    if (_nextButton) _next = _nextButton->OnClick.Subscribe([this] { OnClickNext(); });
    // The city is where the kids settle: the same way on, which reaches it when a building is due.
    if (_cityClick) _city = _cityClick->OnClick.Subscribe([this] { OnClickNext(); });
    if (_settingsButton) {
        _settings = _settingsButton->OnClick.Subscribe([this] { OnClickSettings(); });
        _settingsButton->gameObject().SetActive(
            engine::Resources::Exists(std::string(data::Paths::WindowsFolder) + kSettingsWindow));
    }
}

void MiniGameResultWindow::Show(bool b) {
    if (_root) _root->SetActive(b);
    if (!b || !_rect) return;
    // The tween runs over several frames, so its lambdas hold their own reference and test it on
    // each call. The x position is kept and only y moves, from wherever the panel stands to 0.
    engine::Ref<engine::RectTransform> rect = _rect;
    engine::Vector2 to{rect->AnchoredPosition().x, 0.f};
    engine::DOTo<engine::Vector2>([rect] { return rect ? rect->AnchoredPosition() : engine::Vector2{}; },
                                  [rect](engine::Vector2 p) {
                                      if (rect) rect->SetAnchoredPosition(p);
                                  },
                                  to, SlideTime)
        .SetLink(*_rect);
}

void MiniGameResultWindow::SetStory(int visit, bool married) {
    // Marriage counts only from visit 2 on: visit 1 gives "To be continued..." either way, while
    // visit 2 with a wedding gives "Sweet story!" here and "Lovely date!" for the gold window.
    const char* panel = visit < 2 ? "To be continued..." : married ? "Sweet story!" : "Maybe next time";
    _goldTitle = visit < 2 ? "Sweet story!" : married ? "Lovely date!" : "Better luck next time";
    if (_title) _title->SetText(panel);
}

void MiniGameResultWindow::OnGameComplete(bool b) {
    if (!b) return;
    Profile* profile = ServiceProfile::Get();
    if (profile) {
        const auto& kids = profile->GetKids();
        // With three kids of whom one is seen, the panel shows 2.
        int unseen =
            int(std::count_if(kids.begin(), kids.end(), [](const Profile::Kid& k) { return !k.Seen; }));
        if (_kidsCount) _kidsCount->SetText(std::to_string(unseen));
        // The button and its lock are switched oppositely, so the city shows as either open or
        // locked.
        bool city = profile->Get<ProfileVariableType::EnteredCity>();
        if (_cityButton) _cityButton->SetActive(city);
        if (_cityButtonLock) _cityButtonLock->SetActive(!city);
    }
    Show(true);
}

void MiniGameResultWindow::OnClickNext() {
    // Next and the city share this handler, and the flag is not cleared here, so a double tap or a
    // tap on both moves on once.
    if (_clicked) return;
    _clicked = true;
    Show(false);
    WindowManager* windows = WindowManager::Instance();
    auto* window = windows ? windows->Show<WindowLevelCompletedGreen>() : nullptr;
    // Looks the controller up again in case Awake found none.
    engine::Ref<LevelMasterMiniGame> master =
        _master ? _master : engine::Ref(LevelMasterMiniGame::Instance());
    if (window) window->SetTitle(_goldTitle);
    // With a window, Continue waits for its callback, by which time the controller may be gone,
    // hence the test inside; without one it is called at once, so the visit still moves on.
    if (window)
        window->Init([master] {
            if (master) master->Continue();
        });
    else if (master)
        master->Continue();
}

void MiniGameResultWindow::OnClickSettings() {
    if (WindowManager* windows = WindowManager::Instance()) windows->ShowByName(kSettingsWindow);
}

}  // namespace game
