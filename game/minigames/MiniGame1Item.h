#pragma once

#include <functional>
#include <string>

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/ui/ClickTweenerPlayUi.h"

namespace game {

// What outfits and vehicles of game 1 share: a card with a picture, a border by cost, and under it, once
// the card is picked, the button that takes it (free, or for a rewarded video watched once per game).
class MiniGame1Item : public engine::Component {
public:
    static constexpr float SelectHeight = 60.f;
    static constexpr float SelectTime = 0.5f;

    void OnClick();
    void OnClickChoose();
    void Select();
    void DeSelect();
    bool GotAds() const { return _gotAds; }

    template <class B>
    static void Reflect(B& b) {
        b.Field("_root", &MiniGame1Item::_root)
            .Field("_container", &MiniGame1Item::_container)
            .Field("_picture", &MiniGame1Item::_picture)
            .Field("_freeBorder", &MiniGame1Item::_freeBorder)
            .Field("_adsBorder", &MiniGame1Item::_adsBorder)
            .Field("_freeButton", &MiniGame1Item::_freeButton)
            .Field("_adsButton", &MiniGame1Item::_adsButton)
            .Field("_button", &MiniGame1Item::_button);
    }

protected:
    // icon: a template drawn into the picture; ads: the item costs a video.
    void Setup(const std::string& icon, bool ads, std::string placement, std::function<void()> onClick,
               std::function<void()> onClickChoose);

private:
    void Awake() override;

    engine::Ref<engine::Transform> _root;
    engine::Ref<engine::Transform> _container;
    engine::Ref<engine::Transform> _picture;
    engine::Ref<engine::GameObject> _freeBorder;
    engine::Ref<engine::GameObject> _adsBorder;
    engine::Ref<ClickTweenerPlayUi> _freeButton;
    engine::Ref<ClickTweenerPlayUi> _adsButton;
    engine::Ref<ClickTweenerPlayUi> _button;  // the card itself
    engine::Subscription _tap, _free, _ads;
    std::function<void()> _onClick, _onClickChoose;
    std::string _placement;
    bool _isAds = false;
    bool _gotAds = false;
    bool _adsPending = false;
};

}  // namespace game
