/*
 * Runs the home screen: Awake records rest poses and connects the buttons, then Start fills in the
 * title, the city button's look, the backdrop and the badges from the profile and the current
 * level. Click handlers load a scene, show a window or pass the request to the scene's controller.
 * Opening the skin shop is a coroutine that shrinks the archer, hides the screen and gives the
 * shop a callback to BackHome, which restores both. _busy is raised while the shop opens or a
 * video is awaited, and the click handlers do nothing meanwhile.
 */
#include "game/ui/LevelHomeUi.h"

#include <algorithm>

#include "engine/content/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/city/LevelMasterCity.h"
#include "game/core/BonusTickets.h"
#include "game/core/GameMaster.h"
#include "game/core/SceneManager.h"
#include "game/core/data/Cupidon.h"
#include "game/core/data/Paths.h"
#include "game/level/Bow.h"
#include "game/level/Cupidon.h"
#include "game/level/CupidonBase.h"
#include "game/services/ServiceProfile.h"
#include "game/ui/ClickTweenerPlayUi.h"
#include "game/ui/LevelMasterHome.h"
#include "game/ui/StageProgressUi.h"
#include "game/ui/WindowManager.h"
#include "game/ui/WindowSkinShop.h"

namespace game {

ENGINE_REGISTER_COMPONENT(LevelHomeUi);

using Key = ProfileVariableType;

namespace {

constexpr const char* kHomeStyle = "Game/Prefabs/HomeStyle/HomeStyle";

void SetActive(const engine::Ref<engine::GameObject>& obj, bool a) {
    if (obj) obj->SetActive(a);
}

bool WindowExists(const char* name) {
    return engine::Resources::Exists(std::string(data::Paths::WindowsFolder) + name);
}

// Unowned skins of one list that cost gold and that the gold pays for.
template <class S>
int Affordable(const std::vector<S>& skins, const StringList& owned, int gold) {
    // Each skin is weighed against the whole purse, not a running total: with 100 gold, two
    // unowned skins at 80 count as 2 although only one can be bought.
    return int(std::count_if(skins.begin(), skins.end(), [&](const S& s) {
        return s.Cost() == data::CupidonSkinBase::CostType::Gold && s.CostQuantity() <= gold &&
               std::find(owned.begin(), owned.end(), s.Id()) == owned.end();
    }));
}

}  // namespace

void LevelHomeUi::Awake() {
    // The authored scale has to be read before CheckDot first sets the badge to zero, since every
    // later pop settles back to it.
    if (_skinDot) _skinDotScale = _skinDot->transform().LocalScale();
    if (_cityButtonLock) _cityRest = _cityButtonLock->transform().LocalEulerAngles();
    if (_continueButton) _continue = _continueButton->OnClick.Subscribe([this] { OnClickContinue(); });
    if (_cityButton) _city = _cityButton->OnClick.Subscribe([this] { OnClickCity(); });
    if (_skinsButton) _skins = _skinsButton->OnClick.Subscribe([this] { OnClickSkins(); });
    if (_settingsButton) _settings = _settingsButton->OnClick.Subscribe([this] { OnClickSettings(); });
    if (_bonusButton) _bonus = _bonusButton->OnClick.Subscribe([this] { OnClickBonus(); });
    if (_monstersButton) _monsters = _monstersButton->OnClick.Subscribe([this] { OnClickMonsters(); });
#ifndef HEARTBOW_PHYSICS3D
    // A build without the 3D physics (the web page) has no monster flight to offer.
    if (_monstersButton) _monstersButton->gameObject().SetActive(false);
#endif
}

void LevelHomeUi::Start() {
    // Without a profile the fallback of -1 makes the title read Stage 1.
    Profile* profile = ServiceProfile::Get();
    // The stage the player is in: the stage card of the levels stores its number less one.
    int stageShowed = profile ? profile->Get<Key::StageShowed>() : -1;
    // The last stage card shown was for stage stageShowed + 1; players count stages from 1.
    if (_title) _title->SetText("Stage " + std::to_string(stageShowed + 2));

    _master = LevelMasterHome::Instance();
    ShowTop(true);
    ShowBottom(true);

    // Must be set before CheckDot runs below, which hides the city badge while this is false. It
    // is read once here, and a click on the city button goes by the same value.
    _cityOpen = profile && profile->Get<Key::EnteredCity>();
    SetActive(_cityButtonOpen, _cityOpen);
    SetActive(_cityButtonLock, !_cityOpen);

    // The skin shop and the settings have windows of their own; their buttons wait for them.
    if (_skinsButton) _skinsButton->gameObject().SetActive(WindowExists(SkinShopWindow));
    if (_settingsButton) _settingsButton->gameObject().SetActive(WindowExists(SettingsWindow));

    // The home archer only poses: the screen's taps are for the buttons.
    if (_cupidon)
        if (auto* archer = _cupidon->gameObject().GetComponentInChildren<Cupidon>(true))
            archer->Disable(true);

    PlaceBackdrop();
    CheckDot();
}

void LevelHomeUi::PlaceBackdrop() {
    if (!_styleContainer) return;
    SceneManager* scenes = SceneManager::Instance();
    const Level* level = scenes ? scenes->GetCurrentLevel() : nullptr;
    // Styles count from 0 and prefabs from 1: style 2 loads HomeStyle3, and no current level gives
    // HomeStyle1. A missing prefab also falls back to the first, and if that is missing too the
    // container is left as it is.
    std::string path = kHomeStyle + std::to_string(level ? level->Style + 1 : 1);
    if (!engine::Resources::Exists(path)) path = std::string(kHomeStyle) + "1";
    if (!engine::Resources::Exists(path)) return;
    if (auto style = engine::Resources::Load(path)) engine::Instantiate(style, _styleContainer.Get());
}

int LevelHomeUi::AffordableSkins() {
    Profile* profile = ServiceProfile::Get();
    auto* db = GameMaster::Instance()->Data();
    const data::Cupidon* cupidon = db ? db->LoadData<data::Cupidon>() : nullptr;
    if (!profile || !cupidon) return 0;
    int gold = profile->Get<Key::Gold>();
    return Affordable(cupidon->Skins(), profile->Get<Key::CupidonSkins>(), gold) +
           Affordable(cupidon->BowSkins(), profile->Get<Key::BowSkins>(), gold) +
           Affordable(cupidon->ArrowSkins(), profile->Get<Key::ArrowSkins>(), gold);
}

void LevelHomeUi::CheckDot() {
    SetActive(_skinDot, false);
    SetActive(_cityDot, false);

    int skins = AffordableSkins();
    if (skins > 0 && _skinDot) {
        _skinDot->SetActive(true);
        if (_skinDotText) _skinDotText->SetText(std::to_string(skins));
        engine::Transform& dot = _skinDot->transform();
        // Stops a pop still running from an earlier call, so that two sequences do not pull on the
        // same scale. The badge then grows from nothing to one and a half times its size and
        // settles within 0.3 seconds.
        engine::Tween::Kill(dot);
        dot.SetLocalScale(engine::Vector3::Zero());
        engine::DOSequence()
            .Append(engine::DOScale(dot, _skinDotScale * 1.5f, 0.2f))
            .Append(engine::DOScale(dot, _skinDotScale, 0.1f))
            .SetTarget(dot);
    }

    int n = GameMaster::GetFreeBuildingCount();
    // The label never reads below 1; for a count of 0 the badge itself is hidden by the next line.
    if (_cityDotText) _cityDotText->SetText(std::to_string(n < 2 ? 1 : n));
    SetActive(_cityDot, n > 0 && _cityOpen);  // a locked city has nothing to build yet
}

void LevelHomeUi::OnClickContinue() {
    if (_busy) return;
    if (auto* master = _master ? _master.Get() : LevelMasterHome::Instance()) master->Continue();
}

void LevelHomeUi::OnClickBonus() {
    EnterBonusRound(BonusScene);
}

// Without a ticket this runs twice: the first pass asks for a video, and a watched one calls it
// again to spend the ticket just earned and load the scene. An unwatched video only frees the
// buttons.
void LevelHomeUi::EnterBonusRound(const std::string& scene) {
    if (_busy) return;
    if (BonusTickets::Spend()) {
        if (SceneManager* scenes = SceneManager::Instance()) scenes->LoadScene(scene);
        return;
    }
    _busy = true;
    // The answer comes later, when this screen may be gone, so the callback tests a handle instead
    // of using this.
    engine::Ref<LevelHomeUi> self = this;
    BonusTickets::EarnForVideo([self, scene](bool watched) {
        if (!self) return;
        // Cleared before the retry, which would otherwise return at its own busy check.
        self->_busy = false;
        if (watched) self->EnterBonusRound(scene);
    });
}

void LevelHomeUi::OnClickMonsters() {
    EnterBonusRound(MonstersScene);
}

void LevelHomeUi::OnClickCity() {
    if (_busy) return;
    // The city opens once the player has been there; until then the lock only shakes.
    if (!_cityOpen) {
        ShakeLockedCity();
        return;
    }
    // Set ahead of the load so that the mark is in place when the city scene starts.
    LevelMasterCity::CameFromHub() = true;
    if (auto* scenes = SceneManager::Instance()) scenes->LoadScene("City");
}

void LevelHomeUi::ShakeLockedCity() {
    if (!_cityButtonLock) return;
    engine::Transform& lock = _cityButtonLock->transform();
    // A tap during a shake starts over from the rest angle; otherwise the lock would begin from
    // whatever tilt it had reached.
    engine::Tween::Kill(lock);
    lock.SetLocalEulerAngles(_cityRest);
    auto turn = [&lock, this](float z, float t) {
        // Angles are measured from the rest pose, not from the previous swing, so the closing turn
        // of 0 ends exactly at rest.
        return engine::DOLocalRotate(lock, _cityRest + engine::Vector3{0.f, 0.f, z}, t);
    };
    engine::DOSequence()
        .Append(turn(12.f, 0.06f))
        .Append(turn(-12.f, 0.08f))
        .Append(turn(8.f, 0.08f))
        .Append(turn(-5.f, 0.07f))
        .Append(turn(0.f, 0.06f))
        .SetTarget(lock);
}

void LevelHomeUi::OnClickSettings() {
    if (_busy) return;
    ShowWindow(SettingsWindow);
}

void LevelHomeUi::OnClickSkins() {
    // The coroutine dereferences the archer at once, so it is not started without one.
    if (_busy || !_cupidon) return;
    StartRoutine(OpenSkinShop());
}

engine::Routine LevelHomeUi::OpenSkinShop() {
    _busy = true;
    engine::Transform& cupidon = *_cupidon;
    engine::DOScale(cupidon, 0.5f, 1.f);
    engine::DOLocalMoveY(cupidon, CupidonShopY, 1.f);
    // As long as both tweens above, so the window appears when the archer has arrived.
    co_await engine::Wait(1.f);
    auto* shop = dynamic_cast<WindowSkinShop*>(ShowWindow(SkinShopWindow));
    Hide();
    // Checked again because the archer may have been destroyed during the wait.
    if (_cupidon) {
        engine::Tween::Kill(*_cupidon);  // the flight's last frame may still be due
        _cupidon->gameObject().SetActive(false);
        // Undoes the flight while the archer is hidden, so BackHome only has to switch it on.
        _cupidon->SetLocalScale(engine::Vector3::One());
        _cupidon->SetLocalPosition(engine::Vector3::Zero());
    }
    _busy = false;
    // Null both when no window came up and when the one shown is of another class.
    if (!shop) {
        BackHome();  // no shop to show: the screen must not stay empty
        co_return;
    }
    // Back home when the shop closes.
    engine::Ref<LevelHomeUi> self = this;
    shop->Init([self] {
        if (self) self->BackHome();
    });
}

WindowBase* LevelHomeUi::ShowWindow(const std::string& name) {
    WindowManager* windows = WindowManager::Instance();
    return windows ? windows->ShowByName(name) : nullptr;
}

void LevelHomeUi::Show() {
    SetActive(_rootUi, true);
    // Gold and owned skins may have changed while the screen was hidden, so the badges are counted
    // afresh.
    CheckDot();
}

void LevelHomeUi::Hide() {
    SetActive(_rootUi, false);
}

void LevelHomeUi::ShowTop(bool a) {
    SetActive(_canvasTop, a);
}

void LevelHomeUi::ShowBottom(bool a) {
    SetActive(_canvasBottom, a);
}

void LevelHomeUi::BackHome() {
    // Comes before the archer check so that the buttons return even on a screen without an archer.
    Show();
    if (!_cupidon) return;
    _cupidon->gameObject().SetActive(true);
    // Dressed in what the player now wears: a skin bought in the shop shows at once.
    if (auto* base = _cupidon->gameObject().GetComponentInChildren<CupidonBase>()) {
        base->UpdateSkin();
        base->UpdateBow();
    }
    // and holding an arrow of the arrow skin now worn.
    if (auto* bow = _cupidon->gameObject().GetComponentInChildren<Bow>()) bow->WearArrowSkin();
}

}  // namespace game
