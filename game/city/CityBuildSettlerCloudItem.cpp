/*
 * Fills one room's cloud: Init stores the kid, resets the view, then shows either the empty
 * background or the kid's picture. It may run repeatedly on the same cloud, which is how Clear
 * empties it.
 */
#include "game/city/CityBuildSettlerCloudItem.h"

#include "engine/content/Template.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/core/Utils.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CityBuildSettlerCloudItem);

void CityBuildSettlerCloudItem::Init(const std::optional<Profile::Kid>& kid, const data::Couple* couple) {
    _kid = kid;
    // A reused cloud drops its former picture and both backgrounds before the new state is chosen.
    if (_container) Utils::ClearChildObjects(*_container);
    if (_backgroundOccupied) _backgroundOccupied->SetActive(false);
    if (_backgroundEmpty) _backgroundEmpty->SetActive(false);
    if (!kid || !couple) {
        if (_backgroundEmpty) _backgroundEmpty->SetActive(true);
        return;
    }
    if (_backgroundOccupied) _backgroundOccupied->SetActive(true);
    // Without a picture asset the cloud still looks occupied and Kid() still reports the kid.
    if (!_container || !engine::Resources::Exists(couple->GetChild2D())) return;
    engine::GameObject* picture =
        engine::Instantiate(engine::Resources::Load(couple->GetChild2D()), _container.Get());
    if (!picture) return;
    // The kid jumps up into the cloud from below.
    engine::Transform& t = picture->transform();
    t.SetLocalPosition({0.f, -280.f, 0.f});
    engine::DOSequence()
        .Append(engine::DOLocalMoveY(t, 80.f, 0.25f))
        .Append(engine::DOLocalMoveY(t, 0.f, 0.15f))
        .SetTarget(t);
}

}  // namespace game
