/*
 * Ties each shop item to its skin record and decides what a press on it costs. The three
 * SkinCategory constants say which profile keys and which data list belong to a kind of skin, so
 * one item class serves them all. Awake finds the record by id, Refresh draws ownership, price and
 * selection from the profile, and OnClick takes gold or starts a video. Once the price is met the
 * item raises OnClickEvent; adding the skin to the owned list is left to the listener.
 */
#include "game/ui/WindowSkinShopItem.h"

#include <algorithm>

#include "engine/content/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/core/GameMaster.h"
#include "game/ui/ClickTweenerPlayUi.h"

namespace game {

using Key = ProfileVariableType;
using Cost = data::CupidonSkinBase::CostType;

namespace {

// The pointers lead into the given vector, so the data must keep its skins in place for as long as
// views hold their records.
template <class S>
std::vector<const data::CupidonSkinBase*> Pointers(const std::vector<S>& skins) {
    std::vector<const data::CupidonSkinBase*> out;
    out.reserve(skins.size());
    for (const auto& s : skins)
        out.push_back(&s);
    return out;
}

Profile& GetProfile() {
    return GameMaster::Instance()->GetProfile();
}

void SetActive(const engine::Ref<engine::GameObject>& obj, bool a) {
    if (obj) obj->SetActive(a);
}

}  // namespace

// The values match the fields of SkinCategory by position. The four keys share one type, so
// swapping two of them would still compile and mix up, for instance, the worn id and the owned
// list.
const SkinCategory SkinCategory::Cupidons{Key::CupidonSkin,
                                          Key::CupidonSkins,
                                          Key::SeenCupidonSkins,
                                          Key::SkinAdsCount,
                                          "buy_skin_cupidon",
                                          "cupidon",
                                          [](const data::Cupidon& c) { return Pointers(c.Skins()); }};
const SkinCategory SkinCategory::Bows{Key::BowSkin,
                                      Key::BowSkins,
                                      Key::SeenBowSkins,
                                      Key::BowSkinAdsCount,
                                      "buy_skin_bow",
                                      "bow",
                                      [](const data::Cupidon& c) { return Pointers(c.BowSkins()); }};
const SkinCategory SkinCategory::Arrows{Key::ArrowSkin,
                                        Key::ArrowSkins,
                                        Key::SeenArrowSkins,
                                        Key::ArrowSkinAdsCount,
                                        "buy_skin_arrow",
                                        "arrow",
                                        [](const data::Cupidon& c) { return Pointers(c.ArrowSkins()); }};

// Builds a new list on each call, so callers that need it repeatedly should keep the result.
std::vector<const data::CupidonSkinBase*> SkinCategory::Records() const {
    auto* db = GameMaster::Instance()->Data();
    const data::Cupidon* cupidon = db ? db->LoadData<data::Cupidon>() : nullptr;
    return cupidon ? records(*cupidon) : std::vector<const data::CupidonSkinBase*>{};
}

// The first record wins if two share an id; an unknown id gives null.
const data::CupidonSkinBase* SkinCategory::Find(const std::string& id) const {
    for (const auto* r : Records())
        if (r->Id() == id) return r;
    return nullptr;
}

// Reads the profile on each call, so a skin just bought counts as owned at the next refresh.
bool SkinCategory::Owns(const std::string& id) const {
    StringList list = GetProfile().LoadDefault(owned, StringList{});
    return std::find(list.begin(), list.end(), id) != list.end();
}

void WindowSkinShopItem::Awake() {
    // Looked up once and kept. It stays null for an unknown id, which is why the other methods
    // test it first.
    _record = Category().Find(_data);
    // A view whose skin left the data shows nothing rather than a skin that cannot be worn.
    if (!_record) gameObject().SetActive(false);
    if (_button) _click = _button->OnClick.Subscribe([this] { OnClick(); });
}

void WindowSkinShopItem::Start() {
    if (!_record || !_picture || _record->Icon().empty()) return;
    if (auto icon = engine::Resources::Load(_record->Icon())) engine::Instantiate(icon, _picture.Get());
}

void WindowSkinShopItem::Refresh() {
    if (!_record) return;
    Profile& profile = GetProfile();
    const SkinCategory& category = Category();
    bool owned = category.Owns(_record->Id());
    int price = _record->CostQuantity();
    // A skin has a single cost type, so at most one of the three tags shows, and none once it is
    // owned.
    SetActive(_ads, !owned && _record->Cost() == Cost::Ads);
    SetActive(_gold, !owned && _record->Cost() == Cost::Gold);
    SetActive(_free, !owned && _record->Cost() == Cost::Free);
    if (!owned && _record->Cost() == Cost::Gold) {
        if (_priceGold) _priceGold->SetText(std::to_string(price));
        // Dimmed while the gold falls short: with a price of 100, 99 gold gives 0.4 and 100 gives
        // full opacity.
        if (_goldCanv) _goldCanv->SetAlpha(profile.Get<Key::Gold>() < price ? 0.4f : 1.f);
    }
    if (!owned && _record->Cost() == Cost::Ads && _priceAds) {
        AdsCounts counts = profile.LoadDefault(category.adsCount, AdsCounts{});
        auto it = counts.find(_record->Id());
        // No entry means no video has been watched yet, so the full price shows. At a price of 3,
        // one watched video leaves an entry of 2, and 2 is shown.
        _priceAds->SetText(std::to_string(it == counts.end() ? price : it->second));
    }
    if (profile.LoadDefault(category.worn, std::string{}) == _record->Id())
        Select();
    else
        DeSelect();
}

void WindowSkinShopItem::Select() {
    SetActive(_selected, true);
    SetActive(_notSelected, false);
}

void WindowSkinShopItem::DeSelect() {
    SetActive(_selected, false);
    SetActive(_notSelected, true);
}

void WindowSkinShopItem::OnClick() {
    if (!_record) return;
    const SkinCategory& category = Category();
    // A free skin needs no payment even before it is owned, so it takes the same path.
    if (category.Owns(_record->Id()) || _record->Cost() == Cost::Free) {
        OnClickEvent(*_record, *this);
        return;
    }
    if (_record->Cost() == Cost::Gold) {
        Profile& profile = GetProfile();
        int gold = profile.Get<Key::Gold>();
        if (gold < _record->CostQuantity()) return;
        // Taken before the event, so the refresh that follows in the shop counts the gold that is
        // left.
        profile.AddGold(-_record->CostQuantity());
        OnClickEvent(*_record, *this);
        return;
    }
    // Reached by a locked skin that is neither free nor sold for gold.
    WatchForSkin();
}

void WindowSkinShopItem::WatchForSkin() {
    // One press, one video: presses while a video is on its way count for nothing.
    if (_adsPending) return;
    _adsPending = true;
    // Held as a Ref because the item may be gone when the video ends.
    engine::Ref<WindowSkinShopItem> self = this;
    auto answer = [self](bool watched) {
        if (!self) return;
        // Cleared for an unwatched video too, so the player can try again.
        self->_adsPending = false;
        if (!watched || !self->_record) return;
        const data::CupidonSkinBase& record = *self->_record;
        const SkinCategory& category = self->Category();
        Profile& profile = GetProfile();
        AdsCounts counts = profile.LoadDefault(category.adsCount, AdsCounts{});
        auto it = counts.find(record.Id());
        // Stays 0 for a skin with no entry and a price of zero or less, which unlocks it after
        // this video.
        int left = 0;
        if (it != counts.end()) {
            // Counts down the stored number and stops at 0. At a price of 3 the first video stores
            // 2 through the branch below, the next two bring it here to 1 and 0, and the skin
            // unlocks.
            left = it->second = std::max(0, it->second - 1);
        } else if (record.CostQuantity() > 0) {
            left = counts[record.Id()] = std::max(0, record.CostQuantity() - 1);
        }
        // The whole map is written back, since the changes so far were made to a local copy. It
        // comes before the event and Refresh, which read the profile again.
        profile.Set(category.adsCount, counts);
        if (left <= 0)
            self->OnClickEvent(record, *self);
        else
            self->Refresh();
    };
    IAdsService* ads = GameMaster::Instance()->AdsService();
    if (!ads) {
        // Without an ads service the press ends as an unwatched video, which clears the pending
        // mark.
        answer(false);
        return;
    }
    ads->ShowReward(Category().placement, answer);
}

}  // namespace game
