#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/content/Reflection.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "game/core/data/Cupidon.h"
#include "game/ui/WindowBase.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace game {

class ClickTweenerPlayUi;
class CustomToggleUi;
class WindowSkinShopArrowItem;
class WindowSkinShopBowItem;
class WindowSkinShopCupidonItem;
class WindowSkinShopItem;
struct SkinCategory;

// The skin shop: archer, bow and arrow skins on three tabs, each unlocked for free, for gold or for a
// number of watched videos, and worn with a tap; the tabs' badges count the gold skins the gold pays for
// now. It also sells gold for videos: 500 for each of the first three of a run, 250 after.
class WindowSkinShop : public WindowBase {
public:
    ENGINE_COMPONENT(WindowSkinShop)

    // Gold-for-video rewards of the larger amount left in this run (kept by the world).
    static int& _adsGive500Count();

    void Init(std::function<void()> onClose) { _onClose = std::move(onClose); }
    void OnShow(WindowManager::WindowSettings settings) override;
    void OnClose() override;
    void OnToggle(bool a);

    void WearSkin(const data::CupidonSkin& a, WindowSkinShopCupidonItem& i);
    void WearBow(const data::CupidonBowSkin& a, WindowSkinShopBowItem& i);
    void WearArrow(const data::CupidonArrowSkin& a, WindowSkinShopArrowItem& i);
    void CheckDot(engine::GameObject* dot);
    void OnClickAds();

    // What the next video on the gold button pays.
    static int NextAdsGold() { return _adsGive500Count() - 1 >= 0 ? 500 : 250; }

    template <class B>
    static void Reflect(B& b) {
        b.Field("_toggleBows", &WindowSkinShop::_toggleBows)
            .Field("_toggleSkins", &WindowSkinShop::_toggleSkins)
            .Field("_toggleArrows", &WindowSkinShop::_toggleArrows)
            .Field("_contentBows", &WindowSkinShop::_contentBows)
            .Field("_contentSkins", &WindowSkinShop::_contentSkins)
            .Field("_contentArrows", &WindowSkinShop::_contentArrows)
            .Field("_broughtConffety", &WindowSkinShop::_broughtConffety)
            .Field("_adsGiveCount", &WindowSkinShop::_adsGiveCount)
            .Field("_activateDotInSkins", &WindowSkinShop::_activateDotInSkins)
            .Field("_deactivateDotInSkins", &WindowSkinShop::_deactivateDotInSkins)
            .Field("_activateDotInBows", &WindowSkinShop::_activateDotInBows)
            .Field("_deactivateDotInBows", &WindowSkinShop::_deactivateDotInBows)
            .Field("_activateDotInArrows", &WindowSkinShop::_activateDotInArrows)
            .Field("_deactivateDotInArrows", &WindowSkinShop::_deactivateDotInArrows)
            .Field("_adsClick", &WindowSkinShop::_adsClick)
            .Field("_closeClick", &WindowSkinShop::_closeClick);
    }

protected:
    void Awake() override;
    void Start() override;

private:
    struct Page {
        CustomToggleUi* toggle;
        engine::Transform* content;
        const SkinCategory& category;
    };
    std::vector<Page> Pages() const;
    const SkinCategory* CategoryOf(const engine::GameObject* dot) const;
    void Wear(const SkinCategory& category, const data::CupidonSkinBase& record, WindowSkinShopItem& item);
    void ShowAdsGold();

    engine::Ref<CustomToggleUi> _toggleBows;
    engine::Ref<CustomToggleUi> _toggleSkins;
    engine::Ref<CustomToggleUi> _toggleArrows;
    engine::Ref<engine::Transform> _contentBows;
    engine::Ref<engine::Transform> _contentSkins;
    engine::Ref<engine::Transform> _contentArrows;
    engine::Ref<engine::GameObject> _broughtConffety;
    engine::Ref<engine::Text> _adsGiveCount;
    engine::Ref<engine::GameObject> _activateDotInSkins;
    engine::Ref<engine::GameObject> _deactivateDotInSkins;
    engine::Ref<engine::GameObject> _activateDotInBows;
    engine::Ref<engine::GameObject> _deactivateDotInBows;
    engine::Ref<engine::GameObject> _activateDotInArrows;
    engine::Ref<engine::GameObject> _deactivateDotInArrows;
    engine::Ref<ClickTweenerPlayUi> _adsClick;
    engine::Ref<ClickTweenerPlayUi> _closeClick;

    std::function<void()> _onClose;
    bool _adsPending = false;
    std::vector<engine::Subscription> _subscriptions;
};

}  // namespace game
