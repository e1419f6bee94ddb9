/*
 * Binds a vehicle record to the shared card, turning its cost into the ad flag that Setup expects.
 */
#include "game/minigames/MiniGame1Vehicle.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MiniGame1Vehicle);

void MiniGame1Vehicle::Init(const data::CharacterMiniGameVehicle* vehicle,
                            std::function<void(MiniGame1Vehicle&)> onClick,
                            std::function<void()> onClickChoose) {
    // Stored first, so Vehicle() already answers when onClick hands this card to the screen.
    _vehicle = vehicle;
    Setup(
        vehicle->Icon(), vehicle->Cost() == data::CharacterMiniGameVehicle::CostType::Ads, "minigame_vehicle",
        [this, onClick = std::move(onClick)] {
            if (onClick) onClick(*this);
        },
        std::move(onClickChoose));
}

}  // namespace game
