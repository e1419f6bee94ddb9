/*
 * Runs the shop window around one refresh, OnToggle(true), which shows the open tab, recounts the
 * badges and redraws the items. Awake subscribes the tabs and buttons, and Start subscribes the
 * items found under each tab's content. An item settles its own payment and then raises its event,
 * which leads to Wear; that updates the profile and refreshes. Videos for gold go through
 * OnClickAds instead and end in the same refresh. The profile holds what is worn, owned and seen,
 * while the count of larger rewards lives in the world.
 */
#include "game/ui/WindowSkinShop.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "game/core/GameMaster.h"
#include "game/services/AudioManager.h"
#include "game/ui/ClickTweenerPlayUi.h"
#include "game/ui/CustomToggleUi.h"
#include "game/ui/WindowSkinShopArrowItem.h"
#include "game/ui/WindowSkinShopBowItem.h"
#include "game/ui/WindowSkinShopCupidonItem.h"

namespace game {

ENGINE_REGISTER_COMPONENT(WindowSkinShop);

namespace {

// What the shop keeps per world: a run's count outlasts every shop window of it.
struct SkinShopState {
    int adsGive500Count = 3;
};

}  // namespace

// Hands out a reference into the world's slot, so decrementing the result changes the stored count
// itself.
int& WindowSkinShop::_adsGive500Count() {
    return engine::World::Get().Slot<SkinShopState>().adsGive500Count;
}

using Key = ProfileVariableType;
using Cost = data::CupidonSkinBase::CostType;

namespace {

Profile& GetProfile() {
    return GameMaster::Instance()->GetProfile();
}

// Looks at direct children only and skips those without the wanted component. Missing content
// gives an empty list, so the loops in Start do nothing for that tab.
template <class Item>
std::vector<Item*> ItemsOf(engine::Transform* content) {
    std::vector<Item*> items;
    if (!content) return items;
    for (auto* child : content->Children())
        if (auto* item = child->gameObject().GetComponent<Item>()) items.push_back(item);
    return items;
}

}  // namespace

void WindowSkinShop::Awake() {
    WindowBase::Awake();
    for (auto* toggle : {_toggleBows.Get(), _toggleSkins.Get(), _toggleArrows.Get()})
        if (toggle)
            _subscriptions.push_back(toggle->OnValueChanged.Subscribe([this](bool a) { OnToggle(a); }));
    if (_adsClick) _subscriptions.push_back(_adsClick->OnClick.Subscribe([this] { OnClickAds(); }));
    if (_closeClick) _subscriptions.push_back(_closeClick->OnClick.Subscribe([this] { Close(); }));
}

void WindowSkinShop::Start() {
    for (auto* item : ItemsOf<WindowSkinShopBowItem>(_contentBows.Get()))
        _subscriptions.push_back(
            item->OnClickEvent.Subscribe([this, item](const data::CupidonSkinBase& a, WindowSkinShopItem&) {
                // The cast holds because a bow item looks its record up in SkinCategory::Bows,
                // whose records come from BowSkins() alone. The arrow and archer handlers below
                // rely on the same pairing.
                WearBow(static_cast<const data::CupidonBowSkin&>(a), *item);
            }));
    for (auto* item : ItemsOf<WindowSkinShopArrowItem>(_contentArrows.Get()))
        _subscriptions.push_back(
            item->OnClickEvent.Subscribe([this, item](const data::CupidonSkinBase& a, WindowSkinShopItem&) {
                WearArrow(static_cast<const data::CupidonArrowSkin&>(a), *item);
            }));
    for (auto* item : ItemsOf<WindowSkinShopCupidonItem>(_contentSkins.Get()))
        _subscriptions.push_back(
            item->OnClickEvent.Subscribe([this, item](const data::CupidonSkinBase& a, WindowSkinShopItem&) {
                WearSkin(static_cast<const data::CupidonSkin&>(a), *item);
            }));
    ShowAdsGold();
    OnToggle(true);
}

void WindowSkinShop::OnShow(WindowManager::WindowSettings settings) {
    WindowBase::OnShow(settings);
    OnToggle(true);
}

void WindowSkinShop::OnClose() {
    WindowBase::OnClose();
    // Empty when Init was not called, and calling an empty std::function would throw.
    if (_onClose) _onClose();
}

std::vector<WindowSkinShop::Page> WindowSkinShop::Pages() const {
    // The order the pages refresh in.
    return {{_toggleBows.Get(), _contentBows.Get(), SkinCategory::Bows},
            {_toggleArrows.Get(), _contentArrows.Get(), SkinCategory::Arrows},
            {_toggleSkins.Get(), _contentSkins.Get(), SkinCategory::Cupidons}};
}

void WindowSkinShop::OnToggle(bool a) {
    if (!a) return;  // the tab being switched off
    // Every page is set, not just the open one, so the tab being left is hidden in the same pass.
    // A page without a toggle stays hidden.
    for (const Page& page : Pages())
        if (page.content) page.content->gameObject().SetActive(page.toggle && page.toggle->IsOn());
    // Each tab has two dots, and both get the same count.
    for (auto* dot : {_activateDotInSkins.Get(), _deactivateDotInSkins.Get(), _activateDotInBows.Get(),
                      _deactivateDotInBows.Get(), _activateDotInArrows.Get(), _deactivateDotInArrows.Get()})
        CheckDot(dot);
    Profile& profile = GetProfile();
    for (const Page& page : Pages()) {
        if (!page.toggle || !page.toggle->IsOn()) continue;
        if (page.content)
            for (auto* child : page.content->Children())
                if (auto* item = child->gameObject().GetComponent<WindowSkinShopItem>()) item->Refresh();
        // The seen list is rebuilt from the data rather than added to, so it gains no duplicates
        // and drops ids that have left the data.
        StringList seen;
        for (const auto* record : page.category.Records())
            seen.push_back(record->Id());
        profile.Set(page.category.seen, seen);
    }
}

// Matches by object identity. A dot that is none of the six gives null, and CheckDot then leaves
// it as it is.
const SkinCategory* WindowSkinShop::CategoryOf(const engine::GameObject* dot) const {
    if (!dot) return nullptr;
    if (dot == _activateDotInSkins.Get() || dot == _deactivateDotInSkins.Get())
        return &SkinCategory::Cupidons;
    if (dot == _activateDotInBows.Get() || dot == _deactivateDotInBows.Get()) return &SkinCategory::Bows;
    if (dot == _activateDotInArrows.Get() || dot == _deactivateDotInArrows.Get())
        return &SkinCategory::Arrows;
    return nullptr;
}

void WindowSkinShop::CheckDot(engine::GameObject* dot) {
    const SkinCategory* category = CategoryOf(dot);
    if (!category) return;
    // Hidden first, so a badge whose count has dropped to zero goes away.
    dot->SetActive(false);
    int gold = GetProfile().Get<Key::Gold>();
    int count = 0;
    // Each skin is compared with the full purse by itself: with 100 gold, two unowned skins at 80
    // count as 2, though only one of them can be bought.
    for (const auto* record : category->Records())
        if (record->Cost() == Cost::Gold && record->CostQuantity() <= gold && !category->Owns(record->Id()))
            ++count;
    if (count <= 0) return;
    dot->SetActive(true);
    if (auto* text = dot->GetComponentInChildren<engine::Text>(true)) text->SetText(std::to_string(count));
}

void WindowSkinShop::WearSkin(const data::CupidonSkin& a, WindowSkinShopCupidonItem& i) {
    Wear(SkinCategory::Cupidons, a, i);
}

void WindowSkinShop::WearBow(const data::CupidonBowSkin& a, WindowSkinShopBowItem& i) {
    Wear(SkinCategory::Bows, a, i);
}

void WindowSkinShop::WearArrow(const data::CupidonArrowSkin& a, WindowSkinShopArrowItem& i) {
    Wear(SkinCategory::Arrows, a, i);
}

// Expects the price to be settled already, as nothing is charged here. A skin not owned yet joins
// the owned list, with confetti, sound and an analytics event; wearing an owned one skips all
// that, which also keeps the list free of duplicates.
void WindowSkinShop::Wear(const SkinCategory& category, const data::CupidonSkinBase& record,
                          WindowSkinShopItem& item) {
    Profile& profile = GetProfile();
    profile.Set(category.worn, record.Id());
    if (!category.Owns(record.Id())) {
        StringList owned = profile.LoadDefault(category.owned, StringList{});
        owned.push_back(record.Id());
        profile.Set(category.owned, owned);
        if (_broughtConffety) {
            // Moved to the item before it is switched on, so the burst starts there.
            _broughtConffety->transform().SetPosition(item.transform().Position());
            _broughtConffety->SetActive(true);
            for (auto* particles : _broughtConffety->GetComponentsInChildren<engine::ParticleSystem>(true))
                particles->Play();
        }
        if (auto* audio = AudioManager::Instance()) audio->PlayOneShot("WinConfetti");
        GameMaster::SendEvent("skin_unlock",
                              {{"skin_name", record.Id()}, {"skin_type", std::string(category.type)}});
    }
    // Runs after the profile is written, so the items and badges are drawn from the new state.
    OnToggle(true);
}

void WindowSkinShop::OnClickAds() {
    // One press, one video: nothing more while one is on its way.
    if (_adsPending) return;
    _adsPending = true;
    // The answer may come after the window is destroyed, so it holds a Ref and tests it before
    // touching a member.
    engine::Ref<WindowSkinShop> self = this;
    auto answer = [self](bool watched) {
        if (!self) return;
        // Cleared before the result is looked at, so an unfinished video does not leave the button
        // blocked.
        self->_adsPending = false;
        if (!watched) return;
        // Lowered before it is compared: 3 becomes 2, 1 and 0 over the first three videos, which
        // pay 500 each, and the fourth reaches -1 and pays 250.
        --_adsGive500Count();
        int reward = _adsGive500Count() >= 0 ? 500 : 250;
        Profile& profile = GetProfile();
        profile.AddGold(reward);
        self->ShowAdsGold();
        self->OnToggle(true);  // the gold may pay for a skin now
    };
    IAdsService* ads = GameMaster::Instance()->AdsService();
    if (!ads) {
        // Goes through the same callback, so the pending mark is cleared without paying.
        answer(false);
        return;
    }
    ads->ShowReward("buy_gold", answer);
}

void WindowSkinShop::ShowAdsGold() {
    // The button promises what the next video pays.
    if (_adsGiveCount) _adsGiveCount->SetText("+" + std::to_string(NextAdsGold()));
}

}  // namespace game
