/*
 * Binds a skin record to the shared card, turning its cost into the ad flag that Setup expects.
 */
#include "game/minigames/MiniGame1Skin.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MiniGame1Skin);

void MiniGame1Skin::Init(const data::CharacterSkin* skin, std::function<void(MiniGame1Skin&)> onClick,
                         std::function<void()> onClickChoose) {
    // Stored first, so Skin() already answers when onClick hands this card to the screen.
    _skin = skin;
    Setup(
        skin->Icon(), skin->Cost() == data::CharacterSkin::CostType::Ads, "minigame_skin",
        [this, onClick = std::move(onClick)] {
            if (onClick) onClick(*this);
        },
        std::move(onClickChoose));
}

}  // namespace game
