/*
 * Turns a tap on a star into a rating and accepts one answer per showing. Choosing a star can be
 * repeated and only repaints the view; the rate button or the close button then settles it through
 * the shared answered flag. Rating swaps in the second view and closes a second later, while
 * closing skips both.
 */
#include "game/ui/WindowRateUs.h"

#include <exception>

#include "engine/core/Log.h"
#include "game/core/GameMaster.h"
#include "game/services/Platform.h"
#include "game/services/ServiceProfile.h"

namespace game {

ENGINE_REGISTER_COMPONENT(WindowRateUs);

namespace {

void SetActive(const engine::Ref<engine::GameObject>& o, bool on) {
    if (o) o->SetActive(on);
}

// Child 0 of a star is its filled picture.
engine::GameObject* Filled(const engine::Ref<ClickTweenerPlayUi>& star) {
    if (!star || star->transform().ChildCount() == 0) return nullptr;
    return &star->transform().GetChild(0)->gameObject();
}

}  // namespace

void WindowRateUs::Awake() {
    WindowBase::Awake();
    // The index is captured by value, so the star at index 0 reports a rating of 1.
    for (size_t i = 0; i < _starsContent.size(); ++i)
        if (auto& star = _starsContent[i])
            _subscriptions.push_back(star->OnClick.Subscribe([this, i] { SetStars(int(i) + 1); }));
    if (_rateUsButton)
        _subscriptions.push_back(_rateUsButton->OnClick.Subscribe([this] { OnClickRateUs(); }));
    if (_closeButton) _subscriptions.push_back(_closeButton->OnClick.Subscribe([this] { OnClickClose(); }));
}

// A hidden window is shown again rather than rebuilt, so whatever the last showing changed is put
// back here.
void WindowRateUs::OnShow(WindowManager::WindowSettings settings) {
    WindowBase::OnShow(settings);
    for (auto& star : _starsContent)
        if (engine::GameObject* filled = Filled(star)) filled->SetActive(false);
    _openStore = false;
    _answered = false;
    _stars = 0;
    SetActive(_root, true);
    SetActive(_unRateContent, true);
    SetActive(_rateContent, false);
    if (_rateUsButton) _rateUsButton->gameObject().SetActive(false);
    if (_pigAnimator) _pigAnimator->Play(RateUsMascot::Idle);
}

void WindowRateUs::SetStars(int i) {
    if (_answered) return;
    _stars = i;
    // A rating of 3 fills indexes 0 to 2 and empties 3 and 4, so a lower second choice also clears
    // stars.
    for (size_t j = 0; j < _starsContent.size(); ++j)
        if (engine::GameObject* filled = Filled(_starsContent[j])) filled->SetActive(i >= int(j) + 1);
    // Ratings 1 to 3 go back to idle, which also ends a reaction to an earlier 4 or 5.
    if (_pigAnimator)
        _pigAnimator->CrossFade(i == 4   ? RateUsMascot::Reaction4
                                : i == 5 ? RateUsMascot::Reaction5
                                         : RateUsMascot::Idle,
                                0.3f);
    if (_rateUsButton) _rateUsButton->gameObject().SetActive(true);
}

void WindowRateUs::OnClickRateUs() {
    // The button shows only once a star is chosen; a rating of none is no rating.
    if (_answered || _stars < 1) return;
    // Set first, so further taps on the stars or either button do nothing during the wait before
    // closing.
    _answered = true;
    if (Profile* profile = ServiceProfile::Get()) profile->Set(ProfileVariableType::RateUsShowed, true);
    // A failed request is only logged; the second view and the delayed close still follow.
    try {
        AskReview();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("WindowRateUs: the review request failed: ") + e.what());
    }
    SetActive(_unRateContent, false);
    SetActive(_rateContent, true);
    StartRoutine(LateClose());
}

void WindowRateUs::AskReview() {
    GameMaster::SendEvent("rate_us", {{"rate_result", _stars}});
    // Each rating is sent as an event, but only a five opens the store page.
    if (_stars != 5) return;
    engine::Log::Info("AskReview requested");
    Platform::OpenUrl(_storeUrl);
}

engine::Routine WindowRateUs::LateClose() {
    // Real time, because the window may have been shown with the game paused.
    co_await engine::WaitRealtime(1.f);
    Close();
}

void WindowRateUs::OnClickClose() {
    if (_answered) return;
    _answered = true;
    // Closing stores a second flag that rating does not, which keeps the two answers apart in the
    // profile.
    if (Profile* profile = ServiceProfile::Get()) {
        profile->Set(ProfileVariableType::RateUsShowed, true);
        profile->Set(ProfileVariableType::RateUsShowedSetNo, true);
    }
    Close();
}

}  // namespace game
