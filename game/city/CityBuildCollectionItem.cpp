/*
 * Draws a kid tile as owned or unknown. Init keeps its own copy of the kid, names the object after
 * the couple, and lends its parts to a temporary KidTileLook whose Show does the drawing.
 */
#include "game/city/CityBuildCollectionItem.h"

#include "engine/content/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "game/core/Utils.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CityBuildCollectionItem);

void KidTileLook::Show(const Profile::Kid* kid, const data::Couple* couple) const {
    // Clearing first lets a tile be shown again without stacking pictures.
    if (container) Utils::ClearChildObjects(*container);
    if (!kid) {
        if (check) check->SetActive(false);
        if (unknown) unknown->SetActive(true);
        if (background) background->SetColor(noneColor);
        return;
    }
    if (unknown) unknown->SetActive(false);
    // A Place of -1 means the kid lives in no building yet.
    if (check) check->SetActive(kid->Place != -1);
    // An owned kid without a picture still has its marks set, but gets neither picture nor couple
    // colour.
    if (!couple || !engine::Resources::Exists(couple->GetChild2D())) return;
    if (container) engine::Instantiate(engine::Resources::Load(couple->GetChild2D()), container);
    if (background) background->SetColor(couple->ChildColor());
}

void CityBuildCollectionItem::Init(const std::optional<Profile::Kid>& kid, const data::Couple* couple) {
    _kid = kid;
    if (couple) gameObject().Name = couple->Id();
    KidTileLook{_noneColor, _background.Get(), _check.Get(), _unknown.Get(), _container.Get()}.Show(
        _kid ? &*_kid : nullptr, couple);
}

}  // namespace game
