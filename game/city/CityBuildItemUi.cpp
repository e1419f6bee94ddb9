/*
 * Drives one tile of the build menu from a building record. Init fills the labels, borders and
 * picture and leaves the tile transparent and deaf to presses; ShowFree or ShowNewStages fades it
 * in and opens it to them. Select raises it and ActivateBuy offers the buy button of its type.
 * Presses go back to the menu through the stored callback, whose answer decides whether gold is
 * charged.
 */
#include "game/city/CityBuildItemUi.h"

#include <string>
#include "game/city/CityUi.h"

#include "engine/content/Template.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/core/GameMaster.h"
#include "game/core/Utils.h"
#include "game/services/AudioManager.h"
#include "game/ui/ClickTweenerPlayUi.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CityBuildItemUi);

using Type = data::Building::BuildType;

namespace {

void Play(const char* sound) {
    if (auto* audio = AudioManager::Instance()) audio->PlayOneShot(sound);
}

int Gold() {
    return GameMaster::Instance()->GetProfile().Get<ProfileVariableType::Gold>();
}

}  // namespace

void CityBuildItemUi::Awake() {
    if (_selectButton) _selectClick = _selectButton->OnClick.Subscribe([this] { OnClickSelect(); });
    if (_freeButton) _freeClick = _freeButton->OnClick.Subscribe([this] { OnClickFree(); });
    if (_goldButton) _goldClick = _goldButton->OnClick.Subscribe([this] { OnClickBuy(); });
    if (_adsButton) _adsClick = _adsButton->OnClick.Subscribe([this] { OnClickAds(); });
}

// The record is kept by pointer, so it must outlive this item.
void CityBuildItemUi::Init(const data::Building& record, OnClickCallback callback) {
    _data = &record;
    gameObject().Name = record.Id();  // scripts and tests press an item by its building
    _onClick = std::move(callback);
    HideBuyButtons();
    ShowObject(_freeBorder, false);
    ShowObject(_adsBorder, false);
    if (_capacity) _capacity->SetText(std::to_string(record.Capacity()));
    ShowObject(_freeBorder, record.Type() != Type::Ads);
    ShowObject(_adsBorder, record.Type() == Type::Ads);
    if (_priceGold) _priceGold->SetText(std::to_string(record.Cost()));
    if (_picture) {
        Utils::ClearChildObjects(*_picture);
        if (!record.Icon().empty() && engine::Resources::Exists(record.Icon()))
            engine::Instantiate(engine::Resources::Load(record.Icon()), _picture.Get());
    }
    // Alpha 0 with _show false keeps the item unseen, and the click handlers return early until
    // ShowFree or ShowNewStages sets the flag.
    if (_canvasGroup) _canvasGroup->SetAlpha(0.f);
    _show = false;
}

void CityBuildItemUi::ShowFree(float delay) {
    _show = true;
    if (!_canvasGroup) return;
    engine::Tween::Kill(*_canvasGroup);
    engine::DOFade(*_canvasGroup, 1.f, 0.3f).SetDelay(delay);
    transform().SetLocalScale({0.5f, 0.5f, 1.f});
    engine::DOScale(transform(), 1.f, 0.5f);
}

void CityBuildItemUi::ShowNewStages() {
    _show = true;
    if (!_canvasGroup) return;
    engine::Tween::Kill(*_canvasGroup);
    engine::DOFade(*_canvasGroup, 1.f, 0.3f);
}

void CityBuildItemUi::Select() {
    if (!_root) return;
    engine::Tween::Kill(*_root);
    engine::DOLocalMoveY(*_root, 30.f, 0.5f);
}

void CityBuildItemUi::DeSelect() {
    if (_root) {
        engine::Tween::Kill(*_root);
        engine::DOLocalMoveY(*_root, 0.f, 0.5f);
    }
    HideBuyButtons();
}

void CityBuildItemUi::HideBuyButtons() {
    ShowObject(_freeButton, false);
    ShowObject(_goldButton, false);
    ShowObject(_adsButton, false);
}

// The type tests exclude one another, so at most one buy button shows. The gold test is strict:
// with a cost of 100, 60 gold gives alpha 0.4 and a disabled button, while exactly 100 gives alpha
// 1 and an enabled one.
void CityBuildItemUi::ActivateBuy() {
    if (!_data) return;
    ShowObject(_freeButton, _data->Type() == Type::Free);
    ShowObject(_goldButton, _data->Type() == Type::Gold);
    ShowObject(_adsButton, _data->Type() == Type::Ads);
    if (_data->Type() != Type::Gold) return;
    bool tooPoor = Gold() < _data->Cost();
    if (_adsButtonGroup) _adsButtonGroup->SetAlpha(tooPoor ? 0.4f : 1.f);
    if (_goldButton) _goldButton->SetDisable(tooPoor);
}

void CityBuildItemUi::Call(bool build) {
    if (_onClick && _data) _onClick(*this, *_data, build);
}

void CityBuildItemUi::OnClickSelect() {
    if (!_show) return;
    Play("BuildClickAfter");
    Call(false);
}

void CityBuildItemUi::OnClickFree() {
    if (!_show) return;
    Play("Build");
    Call(true);
}

void CityBuildItemUi::OnClickBuy() {
    if (!_show || !_data || !_onClick) return;
    // The cost is copied before the callback because a finished build can make the menu clear and
    // refill its list; nothing of this item is read afterwards.
    int cost = _data->Cost();
    // Gold is checked again here, since it may have changed after ActivateBuy set the button.
    if (Gold() < cost) return;
    Play("Build");
    // The price is taken once the building stands: a place that was built on meanwhile keeps the gold.
    if (!_onClick(*this, *_data, true)) return;
    Profile& profile = GameMaster::Instance()->GetProfile();
    profile.AddGold(-cost);
}

void CityBuildItemUi::OnClickAds() {
    if (!_show) return;
    IAdsService* ads = GameMaster::Instance()->AdsService();
    if (!ads) return;
    // The answer may come after the menu has dropped this item, so the lambda holds a Ref and
    // tests it before building.
    engine::Ref<CityBuildItemUi> self = this;
    ads->ShowReward("buy_building", [self](bool watched) {
        if (!self || !watched) return;
        Play("Build");
        self->Call(true);
    });
}

}  // namespace game
