#pragma once

#include <functional>

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "game/core/data/Buildings.h"

namespace engine {
class CanvasGroup;
class Text;
class Transform;
}  // namespace engine

namespace game {

class ClickTweenerPlayUi;

// One building in the build menu: its picture, how many kids it houses and its price. Pressing the body
// selects it (the menu flies the camera there and shows a preview); the buy button that fits its price
// then asks the menu to build it.
class CityBuildItemUi : public engine::Component {
public:
    ENGINE_COMPONENT(CityBuildItemUi)

    // (item, record, build now): build is false for a press on the body, true once the price is paid for.
    // The menu answers whether the building went up, so gold is only taken for a building that stands.
    using OnClickCallback = std::function<bool(CityBuildItemUi&, const data::Building&, bool)>;

    void Init(const data::Building& record, OnClickCallback callback);
    void ShowFree(float delay);
    void ShowNewStages();
    void Select();
    void DeSelect();
    void ActivateBuy();

    void OnClickSelect();
    void OnClickFree();
    void OnClickBuy();
    void OnClickAds();

    const data::Building* Data() const { return _data; }
    bool IsShown() const { return _show; }
    void SetShown(bool show) { _show = show; }
    engine::CanvasGroup* Group() const { return _canvasGroup.Get(); }

    template <class B>
    static void Reflect(B& b) {
        b.Field("_root", &CityBuildItemUi::_root)
            .Field("_canvasGroup", &CityBuildItemUi::_canvasGroup)
            .Field("_capacity", &CityBuildItemUi::_capacity)
            .Field("_priceGold", &CityBuildItemUi::_priceGold)
            .Field("_freeBorder", &CityBuildItemUi::_freeBorder)
            .Field("_adsBorder", &CityBuildItemUi::_adsBorder)
            .Field("_selectButton", &CityBuildItemUi::_selectButton)
            .Field("_freeButton", &CityBuildItemUi::_freeButton)
            .Field("_goldButton", &CityBuildItemUi::_goldButton)
            .Field("_adsButton", &CityBuildItemUi::_adsButton)
            .Field("_adsButtonGroup", &CityBuildItemUi::_adsButtonGroup)
            .Field("_picture", &CityBuildItemUi::_picture);
    }

private:
    void Awake() override;
    void Call(bool build);
    void HideBuyButtons();

    engine::Ref<engine::Transform> _root;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::Text> _capacity;
    engine::Ref<engine::Text> _priceGold;
    engine::Ref<engine::GameObject> _freeBorder;
    engine::Ref<engine::GameObject> _adsBorder;
    engine::Ref<ClickTweenerPlayUi> _selectButton;
    engine::Ref<ClickTweenerPlayUi> _freeButton;
    engine::Ref<ClickTweenerPlayUi> _goldButton;
    engine::Ref<ClickTweenerPlayUi> _adsButton;
    // Dims the gold button while the gold does not pay for the building.
    engine::Ref<engine::CanvasGroup> _adsButtonGroup;
    engine::Ref<engine::Transform> _picture;

    OnClickCallback _onClick;
    const data::Building* _data = nullptr;
    bool _show = false;
    engine::Subscription _selectClick, _freeClick, _goldClick, _adsClick;
};

}  // namespace game
