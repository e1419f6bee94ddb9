/*
 * Takes a gold window through one showing. OnShow clears the state and starts Appear, which brings
 * in picture, stars and buttons by timer; Ads or NoThanks then pays and starts Claim or Decline,
 * and both end in HandOver. Gold is added before the coins fly, so the coins are only for show.
 * _paid and _handedOver limit payment and hand-over to once per showing, and _adsPending holds
 * both choices back while a video is awaited. Derived windows supply the amounts, the closing rule
 * and Continue.
 */
#include "game/ui/WindowLevelCompletedBase.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/BonusTickets.h"
#include "game/core/GameMaster.h"
#include "game/services/AudioManager.h"
#include "game/ui/ClickTweenerPlayUi.h"
#include "game/ui/CurrencyPanel.h"
#include "game/ui/ResultMotion.h"
#include "game/ui/WindowLevelChest.h"
#include "game/ui/WindowManager.h"

namespace game {

namespace {

void PlaySound(const char* name) {
    if (auto* audio = AudioManager::Instance()) audio->PlayOneShot(name);
}

}  // namespace

void WindowLevelCompletedBase::Awake() {
    WindowBase::Awake();
    // Taken before any tween changes them; OnShow and Appear return to these scales, so repeated
    // showings do not drift in size.
    if (_icon) _iconScale = _icon->LocalScale();
    if (_buttonNext) _buttonNextScale = _buttonNext->transform().LocalScale();
    if (_adsClick) _clicks.push_back(_adsClick->OnClick.Subscribe([this] { Ads(); }));
    if (_noThanksClick) _clicks.push_back(_noThanksClick->OnClick.Subscribe([this] { NoThanks(); }));
}

void WindowLevelCompletedBase::OnShow(WindowManager::WindowSettings settings) {
    WindowBase::OnShow(settings);
    // Shown again, the window starts over: nothing chosen, nothing paid, and no motion left from before.
    StopAllRoutines();
    ++_showing;
    _clicked = false;
    _paid = false;
    _adsPending = false;
    _handedOver = false;
    ResultMotion::HideStars(_stars, _starsBack);
    HideButtons();
    if (_icon) {
        // The pulse that Appear starts loops without end, so it would carry on into this showing
        // if it were not killed.
        engine::Tween::Kill(*_icon);
        _icon->SetLocalScale(_iconScale);
    }
    StartRoutine(Appear());
    for (auto& p : _particles)
        if (p) p->Play();
    PlaySound("LevelComplete");
}

engine::Routine WindowLevelCompletedBase::Appear() {
    if (_icon) {
        engine::Transform& icon = *_icon;
        icon.SetLocalScale({0.f, 0.f, 0.f});
        engine::DOScale(icon, _iconScale, 0.35f)
            .OnComplete([this] {
                // Checked again because this runs 0.35 s later. The endless pulse starts only once
                // the pop-in is done, as both drive the same scale.
                if (_icon)
                    engine::DOScale(*_icon, _iconScale * 1.05f, 1.f).SetLoops(-1, engine::LoopType::Yoyo);
                ResultMotion::PopStars(_stars, _starsBack);
            })
            .SetLink(*this);
    } else {
        ResultMotion::PopStars(_stars, _starsBack);
    }
    co_await engine::Wait(1.f);

    if (_buttonNext) {
        FadeIn(_buttonNext, 0.2f);
        engine::Transform& t = _buttonNext->transform();
        engine::Tween::Kill(t);
        t.SetLocalScale(_buttonNextScale);
        auto leg = [&](float k, float duration) {
            return engine::DOScale(t, _buttonNextScale * k, duration).SetEase(engine::Ease::InOutSine);
        };
        // Each factor applies to the stored scale, not to the previous step, so the button ends at
        // its normal size after 0.3 + 0.3 + 0.65 + 0.35 = 1.6 s. The routine does not wait for
        // that: the decline is due 0.9 s in.
        engine::DOSequence()
            .Append(leg(1.05f, 0.3f))
            .Append(leg(0.9f, 0.3f))
            .Append(leg(1.05f, 0.65f))
            .Append(leg(1.f, 0.35f))
            .SetTarget(t);
    }
    co_await engine::Wait(0.9f);

    // A player who already went for the video is not offered the decline unless the video fails.
    if (!_clicked) FadeIn(_buttonNoThanks, 0.35f);
}

void WindowLevelCompletedBase::FadeIn(const engine::Ref<engine::CanvasGroup>& group, float duration) {
    if (!group) return;
    // An earlier fade is stopped first, or two tweens would set the same alpha.
    engine::Tween::Kill(*group);
    group->gameObject().SetActive(true);
    group->SetAlpha(0.f);
    engine::DOFade(*group, 1.f, duration);
}

void WindowLevelCompletedBase::HideButtons() {
    for (auto* group : {_buttonNext.Get(), _buttonNoThanks.Get()})
        if (group) {
            engine::Tween::Kill(*group);
            group->gameObject().SetActive(false);
        }
}

void WindowLevelCompletedBase::Ads() {
    // One press, one request: nothing more while a video is on its way or once the gold is paid.
    if (_paid || _adsPending) return;
    // Stays set after a failed video. If the press comes at 1.2 s and fails at 1.5 s, the answer
    // shows the decline at full alpha, and Appear must not fade it in again from 0 at 1.9 s.
    _clicked = true;
    _adsPending = true;
    engine::Ref<WindowLevelCompletedBase> self = this;
    int showing = _showing;
    auto answer = [self, showing](bool ok) {
        if (!self || self->_showing != showing || !self->_adsPending) return;
        self->_adsPending = false;
        if (!ok) {
            // No video, no gold: the player may go on without it, or try the video again.
            if (self->_buttonNoThanks) {
                engine::Tween::Kill(*self->_buttonNoThanks);
                self->_buttonNoThanks->gameObject().SetActive(true);
                self->_buttonNoThanks->SetAlpha(1.f);
            }
            return;
        }
        // Set before paying, so neither button can pay again during the 1.5 s the coins take.
        self->_paid = true;
        self->AddGold(self->GetRewards().watched);
        self->StartRoutine(self->Claim());
    };
    IAdsService* ads = GameMaster::Instance()->AdsService();
    // A missing service takes the same path as a failed video, so the decline appears and the
    // player is not stuck.
    if (!ads) {
        answer(false);
        return;
    }
    ads->ShowReward(GetRewards().placement, answer);
}

void WindowLevelCompletedBase::NoThanks() {
    if (_paid || _adsPending) return;
    _clicked = true;
    _paid = true;
    AddGold(GetRewards().declined);
    StartRoutine(Decline());
}

engine::Routine WindowLevelCompletedBase::Decline() {
    HideButtons();
    SpawnCoins(10);
    co_await engine::Wait(1.5f);
    // HandOver follows without another wait, so it runs in the same step as the closing.
    Close();
    HandOver();
}

engine::Routine WindowLevelCompletedBase::Claim() {
    HideButtons();
    SpawnCoins(20);
    co_await engine::Wait(1.5f);
    if (ClosesAfterClaim()) Close();
    HandOver();
}

void WindowLevelCompletedBase::HandOver() {
    if (_handedOver) return;
    // Set before anything is shown or continued, so a second call returns at once.
    _handedOver = true;
    // While a skin is left to win the chest comes first, and the game goes on when it is left.
    WindowManager* windows = WindowManager::Instance();
    if (windows && WindowLevelChest::HasReward()) {
        // Without a chest window the code falls through to Continue. With one, Continue runs from
        // its exit callback, and only if this window still exists.
        if (auto* chest = windows->Show<WindowLevelChest>()) {
            engine::Ref<WindowLevelCompletedBase> self = this;
            chest->Init([self] {
                if (self) self->Continue();
            });
            return;
        }
    }
    Continue();
}

void WindowLevelCompletedBase::AddGold(int amount) {
    Profile& profile = GameMaster::Instance()->GetProfile();
    profile.AddGold(amount);
    // The tickets do not depend on the choice: WindowLevelCompleted earns 1 with either 420 or 840
    // gold.
    BonusTickets::Earn(GetRewards().tickets);
}

void WindowLevelCompletedBase::SpawnCoins(int a) {
    PlaySound("Money");
    if (!_coin || !_coinContainer) return;
    engine::Transform* goal = nullptr;
    if (_panel) {
        engine::Transform& panel = _panel->transform();
        // The coins aim at the panel's first child if it has one, else at the panel itself, and
        // without a panel at their own container.
        goal = panel.ChildCount() > 0 ? panel.GetChild(0) : &panel;
    }
    engine::Vector3 target = goal ? goal->Position() : _coinContainer->Position();
    for (int i = 0; i < a; ++i) {
        engine::GameObject* coin = engine::Instantiate(_coin, _coinContainer.Get());
        if (!coin) return;
        engine::Transform& t = coin->transform();
        t.SetLocalPosition({0.f, 0.f, 0.f});
        float angle = engine::Random::Range(0.f, 6.2831853f);
        // The square root spreads the coins evenly over the disc instead of crowding the middle: a
        // value of 0.25 gives radius 75, so a quarter of them fall within half the radius, which
        // is a quarter of the area.
        float radius = 150.f * std::sqrt(engine::Random::Value());
        engine::Vector3 scatter{radius * std::cos(angle), radius * std::sin(angle), 0.f};
        engine::Ref<engine::GameObject> ref = coin;
        // A coin scatters for 0.5 s, rests, then flies for 0.3 s, each starting 0.02 s after the
        // one before. The last of 20 leaves at 0.7 + 0.38 = 1.08 s and lands at 1.38 s, just
        // inside the 1.5 s wait in Claim; more coins or a longer flight would need a longer wait.
        engine::DOSequence()
            .Append(engine::DOLocalMove(t, scatter, 0.5f))
            .Insert(0.7f + 0.02f * float(i), engine::DOMove(t, target, 0.3f))
            .OnComplete([ref] {
                if (ref) engine::Destroy(ref.Get());
            })
            .SetTarget(t);
    }
}

}  // namespace game
