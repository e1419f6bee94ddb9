#pragma once

#include <string>
#include <vector>

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "game/core/Profile.h"
#include "game/core/data/Cupidon.h"

namespace engine {
class CanvasGroup;
class Text;
class Transform;
}  // namespace engine

namespace game {

class ClickTweenerPlayUi;

// One of the shop's three kinds of skin: where the profile keeps what is worn, owned, seen and still to
// be watched for, which video placement pays for it, and how analytics names it.
struct SkinCategory {
    ProfileVariableType worn;
    ProfileVariableType owned;
    ProfileVariableType seen;
    ProfileVariableType adsCount;
    const char* placement;
    const char* type;
    std::vector<const data::CupidonSkinBase*> (*records)(const data::Cupidon&);

    static const SkinCategory Cupidons;
    static const SkinCategory Bows;
    static const SkinCategory Arrows;

    // The category's records in data order; none without the data.
    std::vector<const data::CupidonSkinBase*> Records() const;
    const data::CupidonSkinBase* Find(const std::string& id) const;
    bool Owns(const std::string& id) const;
};

// A skin in the shop: its picture, whether it is worn, and its price (gold, or videos still to watch)
// while it is locked. A press wears an owned or free skin, buys a gold one the gold pays for, or plays one
// video towards a video skin; the shop is told through OnClickEvent when the skin is to be worn.
class WindowSkinShopItem : public engine::Component {
public:
    engine::Event<const data::CupidonSkinBase&, WindowSkinShopItem&> OnClickEvent;

    void OnClick();
    void Refresh();
    void Select();
    void DeSelect();

    // The record this view shows (from its id), or none.
    const data::CupidonSkinBase* Record() const { return _record; }
    const std::string& Id() const { return _data; }
    virtual const SkinCategory& Category() const = 0;

    template <class B>
    static void Reflect(B& b) {
        b.Field("_picture", &WindowSkinShopItem::_picture)
            .Field("_data", &WindowSkinShopItem::_data)
            .Field("_selected", &WindowSkinShopItem::_selected)
            .Field("_notSelected", &WindowSkinShopItem::_notSelected)
            .Field("_ads", &WindowSkinShopItem::_ads)
            .Field("_gold", &WindowSkinShopItem::_gold)
            .Field("_goldCanv", &WindowSkinShopItem::_goldCanv)
            .Field("_priceAds", &WindowSkinShopItem::_priceAds)
            .Field("_priceGold", &WindowSkinShopItem::_priceGold)
            .Field("_free", &WindowSkinShopItem::_free)
            .Field("_button", &WindowSkinShopItem::_button);
    }

protected:
    void Awake() override;
    void Start() override;

private:
    void WatchForSkin();

    engine::Ref<engine::Transform> _picture;
    std::string _data;
    engine::Ref<engine::GameObject> _selected;
    engine::Ref<engine::GameObject> _notSelected;
    engine::Ref<engine::GameObject> _ads;
    engine::Ref<engine::GameObject> _gold;
    engine::Ref<engine::CanvasGroup> _goldCanv;
    engine::Ref<engine::Text> _priceAds;
    engine::Ref<engine::Text> _priceGold;
    engine::Ref<engine::GameObject> _free;  // the tag of a free skin not taken yet
    engine::Ref<ClickTweenerPlayUi> _button;

    const data::CupidonSkinBase* _record = nullptr;
    bool _adsPending = false;
    engine::Subscription _click;
};

}  // namespace game
