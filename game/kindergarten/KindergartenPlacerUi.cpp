/*
 * Fills a list of kids for one spot and hands the chosen one to the level master. Init stores the
 * spot and builds the entries, an entry's click arrives in OnClick, and that places the kid and
 * closes the list. Show only switches visibility and spot taps, so the list must be filled through
 * Init separately.
 */
#include "game/kindergarten/KindergartenPlacerUi.h"

#include "engine/content/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/core/Utils.h"
#include "game/core/data/Couples.h"
#include "game/kindergarten/KindergartenPlacerUiItem.h"
#include "game/kindergarten/LevelMasterKindergarten.h"
#include "game/services/ServiceProfile.h"

namespace game {

ENGINE_REGISTER_COMPONENT(KindergartenPlacerUi);

// Looked up on first need and kept, so Show and Init also work if they are called before Start.
LevelMasterKindergarten* KindergartenPlacerUi::Master() {
    if (!_master) _master = LevelMasterKindergarten::Instance();
    return _master.Get();
}

void KindergartenPlacerUi::Start() {
    Master();
}

void KindergartenPlacerUi::Show(bool b) {
    if (_root) _root->SetActive(b);
    if (LevelMasterKindergarten* master = Master()) master->DisablePlaceClick(b);
}

void KindergartenPlacerUi::Init(int place) {
    _place = place;
    if (!_container) return;
    // Cleared before the checks below, so missing data leaves an empty list instead of entries
    // from the previous spot.
    Utils::ClearChildObjects(*_container);
    LevelMasterKindergarten* master = Master();
    Profile* profile = ServiceProfile::Get();
    const data::Couples* couples = master ? master->GetCouples() : nullptr;
    if (!couples || !profile || !_itemPrefab) return;
    const KidList& kids = profile->GetKids();
    auto choose = [this](const Profile::Kid& kid) { OnClick(kid); };
    for (size_t i = 0; i < couples->CoupleList().size(); ++i) {
        // Kids fill the first positions and the rest stay null: with 3 kids and 5 couples, indexes
        // 3 and 4 become empty entries.
        const Profile::Kid* kid = i < kids.size() ? &kids[i] : nullptr;
        const data::Couple* couple = kid ? couples->GetCoupleById(kid->Id) : nullptr;
        if (kid && !couple) {
            engine::Log::Error("cant find children " + kid->Id);
            // The unknown kid's position is skipped, not replaced, so the list ends up one entry
            // shorter.
            continue;
        }
        engine::GameObject* copy = engine::Instantiate(_itemPrefab, _container.Get());
        auto* item = copy ? copy->GetComponent<KindergartenPlacerUiItem>() : nullptr;
        if (!item) {
            engine::Log::Error("KindergartenPlacerUi: the item template " + _itemPrefab->Path() +
                               " has no KindergartenPlacerUiItem");
            if (copy) engine::DestroyImmediate(copy);
            // All entries share this template, so the others would fail the same way; the fill
            // stops after one error.
            return;
        }
        item->Init(kid ? std::optional<Profile::Kid>(*kid) : std::nullopt, couple, choose);
    }
}

void KindergartenPlacerUi::OnClick(const Profile::Kid& kid) {
    // A copy: placing rewrites the collection the kid came from.
    Profile::Kid chosen = kid;
    // The spot is the one given to the last Init, or -1 if there was none.
    if (LevelMasterKindergarten* master = Master()) master->PlaceKidOn(chosen.Id, _place);
    Show(false);
}

}  // namespace game
