/*
 * Runs one chest from showing to leaving. OnShow resets the window and offers either the free or
 * the video button; an accepted press goes through Receive to Opening, which shakes the chest,
 * draws a reward and has ShowReward display it and store it in the profile. Leaving ends in the
 * callback given to Init, at most once per showing. The flags _get, _adsPending and _left decide
 * which presses still count, while _motion holds the running Jump or Shake so that StopChestMotion
 * can end it before the next movement begins.
 */
#include "game/ui/WindowLevelChest.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/content/Template.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameMaster.h"
#include "game/core/Utils.h"
#include "game/core/data/Cupidon.h"
#include "game/level/Cupidon.h"
#include "game/level/CupidonBase.h"
#include "game/services/AudioManager.h"
#include "game/ui/ClickTweenerPlayUi.h"

namespace game {

ENGINE_REGISTER_COMPONENT(WindowLevelChest);

using Key = ProfileVariableType;

namespace {

constexpr int UiLayer = 5;
// In the chest's local units. It also sets the pace in Shake: 10 units at 1000 to 2000 units per
// second make a leg of 10 down to 5 ms.
constexpr float ShakeRange = 10.f;

void PlaySound(const char* name) {
    if (auto* audio = AudioManager::Instance()) audio->PlayOneShot(name);
}

// Can be null, which callers must handle: GetRandomReward then has only the first gift to offer,
// and ShowReward shows and unlocks nothing.
const data::Cupidon* Skins() {
    auto* db = GameMaster::Instance()->Data();
    return db ? db->LoadData<data::Cupidon>() : nullptr;
}

bool Owns(const StringList& owned, const std::string& id) {
    return std::find(owned.begin(), owned.end(), id) != owned.end();
}

// The skins of one list the player does not own yet: the paid ones, or with paid=false the free ones.
template <class S>
StringList NotOwned(const std::vector<S>& skins, const StringList& owned, bool paid) {
    // Comparing the two booleans lets one test serve both passes: a Free skin gives false, which
    // matches paid=false and is kept there, but is skipped when paid=true.
    StringList pool;
    for (const auto& s : skins)
        if (!Owns(owned, s.Id()) && (s.Cost() != data::CupidonSkinBase::CostType::Free) == paid)
            pool.push_back(s.Id());
    return pool;
}

// Null for an unknown id. The result points into the given vector, so it holds only while that
// vector lives unchanged.
template <class S>
const S* Find(const std::vector<S>& skins, const std::string& id) {
    auto it = std::find_if(skins.begin(), skins.end(), [&id](const S& s) { return s.Id() == id; });
    return it == skins.end() ? nullptr : &*it;
}

// Adds the skin to the owned list of its kind and tells analytics, unless it is owned already.
void Unlock(Profile& profile, Key ownedKey, const std::string& id, const char* type) {
    // The list is edited as a local copy and nothing is stored until Set. An owned id returns
    // before that, which prevents both a duplicate entry and a second analytics event.
    StringList owned = profile.LoadDefault(ownedKey, StringList{});
    if (Owns(owned, id)) return;
    owned.push_back(id);
    profile.Set(ownedKey, owned);
    GameMaster::SendEvent("skin_unlock", {{"skin_name", id}, {"skin_type", std::string(type)}});
}

}  // namespace

// Only draws, without touching the profile, so two calls in a row may give different skins. The
// first gift is tested before the skin data is loaded and therefore comes back even without data.
WindowLevelChest::Reward WindowLevelChest::GetRandomReward() {
    Profile& profile = GameMaster::Instance()->GetProfile();
    StringList cupidons = profile.Get<Key::CupidonSkins>();
    if (!Owns(cupidons, _firstGift)) return {0, _firstGift};
    const data::Cupidon* skins = Skins();
    if (!skins) return {0, ""};
    // A chest is worth a video: it holds what the shop sells, and what it gives away only once nothing
    // else is left.
    for (bool paid : {true, false}) {
        // The order must match the kinds of Reward, because the index drawn here becomes the kind
        // that ShowReward branches on.
        const StringList pools[3] = {NotOwned(skins->Skins(), cupidons, paid),
                                     NotOwned(skins->BowSkins(), profile.Get<Key::BowSkins>(), paid),
                                     NotOwned(skins->ArrowSkins(), profile.Get<Key::ArrowSkins>(), paid)};
        // Drawing the kind first gives each kind with something left the same chance, whatever its
        // size: with 1 archer and 9 bows left, the archer comes up half the time and each bow 1
        // time in 18. Empty kinds are left out, so the second draw has at least one skin to pick
        // from.
        std::vector<int> kinds;
        for (int kind = 0; kind < 3; ++kind)
            if (!pools[kind].empty()) kinds.push_back(kind);
        if (kinds.empty()) continue;
        int kind = kinds[size_t(engine::Random::Range(0, int(kinds.size())))];
        const StringList& pool = pools[kind];
        return {kind, pool[size_t(engine::Random::Range(0, int(pool.size())))]};
    }
    return {0, ""};
}

// Makes a full draw and throws it away, so it tells that something is left but not what Opening
// will give.
bool WindowLevelChest::HasReward() {
    return !GetRandomReward().second.empty();
}

// The resting position and scales are taken here, before OnShow shrinks the chest to zero and the
// tweens move things; later resets return to these values. Clicks are bound here rather than in
// OnShow, since a reused window would otherwise answer one press several times.
void WindowLevelChest::Awake() {
    WindowBase::Awake();
    if (_chest) {
        _chestPosition = _chest->LocalPosition();
        _chestScale = _chest->LocalScale();
    }
    if (_receivedContainer) _receivedScale = _receivedContainer->LocalScale();
    auto bind = [this](const engine::Ref<ClickTweenerPlayUi>& button, void (WindowLevelChest::*handler)()) {
        if (button) _clicks.push_back(button->OnClick.Subscribe([this, handler] { (this->*handler)(); }));
    };
    bind(_freeClick, &WindowLevelChest::OnClickFree);
    bind(_payClick, &WindowLevelChest::OnClickPay);
    bind(_noThanksClick, &WindowLevelChest::OnClickExit);
    bind(_collectClick, &WindowLevelChest::OnClickExit);
}

void WindowLevelChest::OnShow(WindowManager::WindowSettings settings) {
    WindowBase::OnShow(settings);
    // Shown again, the window starts over, with no motion, shake or pending call left from before.
    StopAllRoutines();
    CancelInvoke();
    ++_showing;
    _get = false;
    _adsPending = false;
    _left = false;
    _received = {};
    if (_takeContainer) _takeContainer->SetActive(true);
    if (_receivedContainer) {
        engine::Tween::Kill(*_receivedContainer);
        _receivedContainer->SetLocalScale(_receivedScale);
        _receivedContainer->gameObject().SetActive(false);
    }
    // ShowReward adds its picture without removing an older one, so the last showing's reward has
    // to go here.
    if (_rewardContainer) Utils::ClearChildObjects(*_rewardContainer);
    HideNoThanks();
    if (_fade) {
        engine::Color c = _fade->GetColor();
        c.a = 0.f;
        _fade->SetColor(c);
    }
    if (_particle) _particle->SetActive(false);

    // The same test that makes GetRandomReward return the first gift, so a free chest holds that
    // archer. It is read anew for each showing because ShowReward adds the gift to the owned list.
    _isFree = !Owns(GameMaster::Instance()->GetProfile().Get<Key::CupidonSkins>(), _firstGift);
    // The free first chest never offers to decline.
    if (!_isFree) Invoke("ShowNoThanks", 1.f, [this] { ShowNoThanks(); });
    if (_freeButton) _freeButton->SetActive(_isFree);
    if (_payButton) _payButton->SetActive(!_isFree);

    if (_chest) {
        // Has to come before the new tween, which it would otherwise kill. Jump waits for the
        // pop-in to finish because both drive the scale.
        StopChestMotion();
        _chest->gameObject().SetActive(true);
        _chest->SetLocalScale(engine::Vector3::Zero());
        engine::DOScale(*_chest, _chestScale, 0.35f)
            .OnComplete([this] { _motion = StartRoutine(Jump()); })
            .SetLink(*this);
    }
}

// Both the routine and the tweens must end: Jump would start another hop later, and a hop already
// started runs on without it. Position and tilt return to rest, but the scale does not, so callers
// set it themselves.
void WindowLevelChest::StopChestMotion() {
    if (_motion) StopRoutine(_motion);
    _motion = {};
    if (!_chest) return;
    engine::Tween::Kill(*_chest);
    _chest->SetLocalPosition(_chestPosition);
    _chest->SetLocalEulerAngles(engine::Vector3::Zero());
}

// The closed chest hops in place and squashes as it lands, over and over, until it is opened.
engine::Routine WindowLevelChest::Jump() {
    while (_chest) {
        engine::Transform& chest = *_chest;
        // The hop takes 0.12 + 0.28 + 0.24 + 0.16 = 0.8 s, each Join running alongside the Append
        // before it. The 1.4 s wait leaves about 0.6 s of rest, so hops do not overlap.
        // Lengthening the steps beyond the wait would make two sequences pull at the same chest.
        engine::DOSequence()
            .Append(engine::DOScale(chest, {_chestScale.x * 1.08f, _chestScale.y * 0.9f, 1.f}, 0.12f))
            .Append(
                engine::DOLocalMoveY(chest, _chestPosition.y + 60.f, 0.28f).SetEase(engine::Ease::OutQuad))
            .Join(engine::DOScale(chest, {_chestScale.x * 0.96f, _chestScale.y * 1.06f, 1.f}, 0.28f))
            .Join(engine::DOLocalRotate(chest, {0.f, 0.f, engine::Random::Range(-6.f, 6.f)}, 0.28f))
            .Append(engine::DOLocalMoveY(chest, _chestPosition.y, 0.24f).SetEase(engine::Ease::InQuad))
            .Join(engine::DOLocalRotate(chest, engine::Vector3::Zero(), 0.24f))
            .Append(engine::DOScale(chest, _chestScale, 0.16f).SetEase(engine::Ease::OutBack))
            .SetTarget(chest);
        co_await engine::Wait(1.4f);
    }
}

void WindowLevelChest::ShowNoThanks() {
    if (!_noThanks) return;
    engine::Tween::Kill(*_noThanks);
    _noThanks->gameObject().SetActive(true);
    _noThanks->SetAlpha(0.f);
    engine::DOFade(*_noThanks, 1.f, 0.35f);
}

// Cancels the delayed call as well as hiding the button; otherwise the decline could still appear
// after the player has chosen. The name must match the one given to Invoke in OnShow.
void WindowLevelChest::HideNoThanks() {
    CancelInvoke("ShowNoThanks");
    if (!_noThanks) return;
    engine::Tween::Kill(*_noThanks);
    _noThanks->gameObject().SetActive(false);
}

void WindowLevelChest::OnClickFree() {
    if (_get || _left) return;
    _get = true;
    CancelInvoke("ShowNoThanks");
    Receive();
}

void WindowLevelChest::OnClickPay() {
    // One press, one video: nothing more while one is on its way, once the chest opens or the player left.
    if (_get || _adsPending || _left) return;
    // Set before the request, because the answer is dropped unless it is pending, and without an
    // ads service it is called right here.
    _adsPending = true;
    engine::Ref<WindowLevelChest> self = this;
    int showing = _showing;
    // Counts once, and only for the showing that asked: if the video was requested in showing 1
    // and the window is now in showing 2, the answer does nothing. The pending flag is cleared
    // before OnClickExit, which refuses to leave while it is set.
    auto answer = [self, showing](bool watched) {
        if (!self || self->_showing != showing || !self->_adsPending) return;
        self->_adsPending = false;
        self->_get = true;
        self->HideNoThanks();
        if (watched)
            self->Receive();
        else
            self->OnClickExit();  // no video, no chest: the game goes on
    };
    IAdsService* ads = GameMaster::Instance()->AdsService();
    if (!ads) {
        answer(false);
        return;
    }
    ads->ShowReward("level_chest", answer);
}

void WindowLevelChest::OnClickExit() {
    // The game goes on once, however often the way out is pressed, and not while a video is on its way.
    if (_left || _adsPending) return;
    // Set before the callback runs, so a press that arrives during it cannot continue the game
    // twice. The window does not call Close here; what follows is up to the callback.
    _left = true;
    HideNoThanks();
    if (_onClose) _onClose();
}

// Callers set _get first, which keeps a showing to one opening.
void WindowLevelChest::Receive() {
    StartRoutine(Opening());
}

engine::Routine WindowLevelChest::Opening() {
    PlaySound("ChestOpen");
    StopChestMotion();
    if (_chest) {
        // A quick press can interrupt the pop-in at any size, so the full scale is put back before
        // the shake.
        _chest->SetLocalScale(_chestScale);
        _motion = StartRoutine(Shake(_chest->LocalPosition()));
    }
    co_await engine::Wait(1.f);

    StopChestMotion();
    if (_chest) _chest->gameObject().SetActive(false);
    Play(_particle);
    // Drawn only after the 1 s shake. If the window is shown again during that second, OnShow
    // stops this routine and no skin is given.
    _received = GetRandomReward();
    ShowReward(_received);

    if (_takeContainer) _takeContainer->SetActive(false);
    if (_receivedContainer) {
        engine::Transform& view = *_receivedContainer;
        view.gameObject().SetActive(true);
        engine::Tween::Kill(view);
        view.SetLocalScale(_receivedScale);
        engine::DOSequence()
            .Append(engine::DOScale(view, _receivedScale * 1.1f, 0.3f))
            .Append(engine::DOScale(view, _receivedScale, 0.3f))
            .SetTarget(view);
    }
    PlaySound("WinConfetti");
    Play(_confety);
}

// Legs of 10 / (1000..2000) s towards a random point 10 units from p and back, while the chest shakes.
// Driven frame by frame, so legs shorter than a frame cannot pile up within one.
engine::Routine WindowLevelChest::Shake(engine::Vector3 p) {
    engine::Vector3 target = p;
    float leg = 0.f, t = 0.f;
    bool out = false;
    while (_chest) {
        // Both start at 0, so the first pass picks a target and a leg length before the division
        // below. With a 10 ms leg and 16 ms frames each frame begins a new leg at k = 0, and the
        // chest alternates between p and a random point 10 units away.
        if (t >= leg) {
            t = 0.f;
            out = !out;
            if (out) {
                float a = engine::Random::Range(0.f, 6.2831853f);
                target = {p.x + ShakeRange * std::cos(a), p.y + ShakeRange * std::sin(a), p.z};
                leg = ShakeRange / engine::Random::Range(1000.f, 2000.f);
            }
        }
        float k = std::min(1.f, t / leg);
        if (out) {
            float eased = 0.5f - 0.5f * std::cos(3.14159265f * k);  // in-out sine
            _chest->SetLocalPosition(p + (target - p) * eased);
        } else {
            _chest->SetLocalPosition(target + (p - target) * k);
        }
        co_await engine::NextFrame();
        t += engine::Time::DeltaTime();
    }
}

void WindowLevelChest::ShowReward(const Reward& reward) {
    const data::Cupidon* skins = Skins();
    engine::Transform* container = _rewardContainer.Get();
    if (!skins || !container || reward.second.empty()) return;
    Profile& profile = GameMaster::Instance()->GetProfile();
    const std::string& id = reward.second;

    // The scale sits on a wrapper object, leaving the picture's own transform as its resource has
    // it.
    auto icon = [container](const std::string& path, float scale) {
        auto picture = engine::Resources::Load(path);
        if (!picture) return;
        auto* item = engine::GameObject::Create("Item", container);
        item->AddComponent<engine::RectTransform>();
        item->transform().SetLocalScale({scale, scale, 1.f});
        engine::Instantiate(picture, &item->transform());
    };

    if (reward.first == 2) {
        const auto* arrow = Find(skins->ArrowSkins(), id);
        if (!arrow) return;
        icon(arrow->Icon(), 3.f);
        Unlock(profile, Key::ArrowSkins, id, "arrow");
    } else if (reward.first == 1) {
        const auto* bow = Find(skins->BowSkins(), id);
        if (!bow) return;
        icon(bow->Icon(), 1.f);
        Unlock(profile, Key::BowSkins, id, "bow");
    } else {
        // An archer is unlocked only if its skin is found and its model is created; an arrow or
        // bow needs only its entry in the data.
        const auto* skin = Find(skins->Skins(), id);
        auto model = skin ? engine::Resources::Load(skins->CupidonModel()) : nullptr;
        if (!model) return;
        engine::GameObject* archer = engine::Instantiate(model, container);
        if (!archer) return;
        // A picture of the archer, not a player: it neither aims nor dresses itself from the profile.
        if (auto* cupidon = archer->GetComponent<Cupidon>()) cupidon->SetEnabled(false);
        if (auto* base = archer->GetComponent<CupidonBase>()) {
            base->SetSkin(*skin);
            if (const auto* bow = Find(skins->BowSkins(), profile.Get<Key::BowSkin>())) base->SetBow(*bow);
        }
        archer->transform().SetLocalScale({100.f, 100.f, 1.f});
        archer->transform().SetLocalPosition(engine::Vector3::Zero());
        Utils::SetLayerToAll(*archer, UiLayer);
        // The first gift is also written to CupidonSkin, apart from the owned list; later archers
        // only join that list.
        if (id == _firstGift) profile.Set(Key::CupidonSkin, id);
        Unlock(profile, Key::CupidonSkins, id, "cupidon");
    }
}

void WindowLevelChest::Play(const engine::Ref<engine::GameObject>& effect) {
    if (!effect) return;
    // Activated before playing, since OnShow leaves _particle inactive.
    effect->SetActive(true);
    for (auto* particles : effect->GetComponentsInChildren<engine::ParticleSystem>(true))
        particles->Play();
}

}  // namespace game
