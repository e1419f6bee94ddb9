/*
 * Keeps a screen overlay over one build place and fills it with the number of profile kids whose
 * place matches the building there. Init supplies the canvas, master and place, and until it has
 * run the other methods find no place and do nothing. After that, build and settle events lead
 * back to UpdateSettlers, while LateUpdate only repositions. A press hands the place's current
 * building to the master.
 */
#include "game/city/CityBuilding.h"

#include <string>

#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/city/BuildPlace.h"
#include "game/city/Building.h"
#include "game/city/LevelMasterCity.h"
#include "game/core/GameMaster.h"
#include "game/core/Utils.h"
#include "game/ui/ClickTweenerPlayUi.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CityBuilding);

void CityBuilding::Awake() {
    if (_button) _click = _button->OnClick.Subscribe([this] { OnClick(); });
}

void CityBuilding::Init(engine::Canvas& canvas, LevelMasterCity& master, BuildPlace& place) {
    _canvas = &canvas;
    _master = &master;
    _buildPlace = &place;
    _build = place.OnBuildEvent.Subscribe([this] { OnBuild(); });
    SubscribeSettle();
    UpdateSettlers();
    FollowPlace();
}

// The place may have no building yet when Init calls this, so OnBuild calls it again. The new
// subscription then takes the old one's place in _settle.
void CityBuilding::SubscribeSettle() {
    Building* building = _buildPlace ? _buildPlace->GetBuilding() : nullptr;
    if (building) _settle = building->OnSettleEvent.Subscribe([this] { OnSettle(); });
}

// After the camera has moved this frame, so the cloud stays on its place.
void CityBuilding::LateUpdate() {
    FollowPlace();
}

void CityBuilding::FollowPlace() {
    if (!_canvas || !_buildPlace) return;
    transform().SetPosition(Utils::WorldToUISpace(*_canvas, _buildPlace->transform().Position()));
}

void CityBuilding::UpdateSettlers() {
    Building* building = _buildPlace ? _buildPlace->GetBuilding() : nullptr;
    // With no building or no record there is nothing to count, so the cloud and its text stay as
    // they are.
    if (!building || !building->Data()) return;
    const data::Building& record = *building->Data();
    int count = 0;
    for (const auto& kid : GameMaster::Instance()->GetProfile().GetKids())
        count += kid.Place == record.Place();
    if (_cloud) _cloud->SetActive(true);
    if (_cloudText) _cloudText->SetText(std::to_string(count) + "/" + std::to_string(record.Capacity()));
    // With a capacity of 4, three kids read "3/4" and the cloud stays up; a fourth hides both
    // cloud and button.
    if (count >= record.Capacity()) {
        if (_cloud) _cloud->SetActive(false);
        if (_button) _button->gameObject().SetActive(false);
    }
}

void CityBuilding::OnBuild() {
    if (_cloud) _cloud->SetActive(true);
    SubscribeSettle();
    UpdateSettlers();
}

void CityBuilding::OnSettle() {
    UpdateSettlers();
}

void CityBuilding::OnClick() {
    Building* building = _buildPlace ? _buildPlace->GetBuilding() : nullptr;
    if (building && _master) _master->ClickBuiding(*building);
}

}  // namespace game
