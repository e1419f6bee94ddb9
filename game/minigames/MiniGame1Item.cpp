/*
 * Runs a selectable card: Setup stores the cost, ad placement and two callbacks, Select and
 * DeSelect move the card and show or hide its take button, and taps go out through the callbacks.
 * A tap on the card only reports itself; the owner decides which card to Select. Taking a free
 * card calls back at once, while an ad card first has to earn its reward.
 */
#include "game/minigames/MiniGame1Item.h"

#include "engine/content/Template.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameMaster.h"
#include "game/services/ads/IAdsService.h"
#include "game/ui/ClickTweenerPlayUi.h"

namespace game {

namespace {
void SetActive(engine::GameObject* go, bool a) {
    if (go) go->SetActive(a);
}
}  // namespace

void MiniGame1Item::Awake() {
    if (_button) _tap = _button->OnClick.Subscribe([this] { OnClick(); });
    if (_freeButton) _free = _freeButton->OnClick.Subscribe([this] { OnClickChoose(); });
    if (_adsButton) _ads = _adsButton->OnClick.Subscribe([this] { OnClickChoose(); });
}

void MiniGame1Item::Setup(const std::string& icon, bool ads, std::string placement,
                          std::function<void()> onClick, std::function<void()> onClickChoose) {
    _isAds = ads;
    _placement = std::move(placement);
    _onClick = std::move(onClick);
    _onClickChoose = std::move(onClickChoose);
    SetActive(_freeButton ? &_freeButton->gameObject() : nullptr, false);
    SetActive(_adsButton ? &_adsButton->gameObject() : nullptr, false);
    SetActive(_freeBorder.Get(), !ads);
    SetActive(_adsBorder.Get(), ads);
    if (_picture && !icon.empty() && engine::Resources::Exists(icon))
        engine::Instantiate(engine::Resources::Load(icon), _picture.Get());
}

void MiniGame1Item::OnClick() {
    if (_onClick) _onClick();
}

void MiniGame1Item::OnClickChoose() {
    // Both take buttons land here, so the cost decides the path and not the button; once _gotAds
    // is set, an ad card acts like a free one.
    if (!_isAds || _gotAds) {
        if (_onClickChoose) _onClickChoose();
        return;
    }
    if (_adsPending) return;
    IAdsService* ads = GameMaster::Instance()->AdsService();
    if (!ads) return;
    // Set before ShowReward, since a callback fired inside that call must find it set in order to
    // clear it.
    _adsPending = true;
    // A Ref, unlike a raw this, can be tested for a card destroyed while the video plays.
    engine::Ref<MiniGame1Item> self = this;
    ads->ShowReward(_placement, [self](bool ok) {
        if (!self) return;
        self->_adsPending = false;
        if (!ok) return;  // still locked; a free item is always there
        self->_gotAds = true;
        if (self->_onClickChoose) self->_onClickChoose();
    });
}

void MiniGame1Item::Select() {
    SetActive(_freeButton ? &_freeButton->gameObject() : nullptr, !_isAds);
    SetActive(_adsButton ? &_adsButton->gameObject() : nullptr, _isAds);
    if (_root) {
        // Stops a move still running, so a quick DeSelect and Select do not pull the card to 0 and
        // 60 at once.
        engine::Tween::Kill(*_root);
        engine::DOLocalMoveY(*_root, SelectHeight, SelectTime);
    }
}

void MiniGame1Item::DeSelect() {
    SetActive(_freeButton ? &_freeButton->gameObject() : nullptr, false);
    SetActive(_adsButton ? &_adsButton->gameObject() : nullptr, false);
    if (_root) {
        engine::Tween::Kill(*_root);
        engine::DOLocalMoveY(*_root, 0.f, SelectTime);
    }
}

}  // namespace game
