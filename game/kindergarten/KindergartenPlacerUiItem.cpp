/*
 * Fills one chooser entry from a kid: Init chooses between the unknown mark and the kid's picture,
 * and OnClick hands the stored copy to the callback. Start only subscribes to the button, so a
 * click acts on whatever Init stored last.
 */
#include "game/kindergarten/KindergartenPlacerUiItem.h"

#include "engine/content/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "game/core/data/Couples.h"
#include "game/ui/ClickTweenerPlayUi.h"

namespace game {

ENGINE_REGISTER_COMPONENT(KindergartenPlacerUiItem);

void KindergartenPlacerUiItem::Start() {
    if (_button) _click = _button->OnClick.Subscribe([this] { OnClick(); });
}

void KindergartenPlacerUiItem::Init(const std::optional<Profile::Kid>& kid, const data::Couple* couple,
                                    Callback onClick) {
    _kid = kid;
    _onClick = std::move(onClick);
    if (!kid) {
        if (_check) _check->SetActive(false);
        if (_unknown) _unknown->SetActive(true);
        if (_background) _background->SetColor(_noneColor);
        return;
    }
    if (_unknown) _unknown->SetActive(false);
    // A place of -1 means the kid stands on no spot, so the check stays hidden.
    if (_check) _check->SetActive(kid->KindergartenPlace != -1);
    if (!couple) return;
    // The couple's colour is applied only when its picture loads.
    if (auto picture = engine::Resources::Load(couple->GetChild2D())) {
        if (_container) engine::Instantiate(picture, _container.Get());
        if (_background) _background->SetColor(couple->ChildColor());
    }
}

void KindergartenPlacerUiItem::OnClick() {
    if (_kid && _onClick) _onClick(*_kid);
}

}  // namespace game
