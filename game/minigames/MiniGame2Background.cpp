/*
 * Fills an item from one background record, passing its icon and ads flag to the inherited Setup.
 */
#include "game/minigames/MiniGame2Background.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MiniGame2Background);

void MiniGame2Background::Init(
    const data::CharacterMiniGameBackground& background,
    std::function<void(const data::CharacterMiniGameBackground&, MiniGame2Background&)> onClick,
    std::function<void()> onClickChoose) {
    // Kept by address and read again on a click, so the record must outlive this item.
    _data = &background;
    gameObject().Name = background.Id();
    Setup(
        background.Icon(), background.Cost() == data::CharacterMiniGameBackground::CostType::Ads, Placement,
        [this, onClick = std::move(onClick)] {
            if (onClick) onClick(*_data, *this);
        },
        std::move(onClickChoose));
}

}  // namespace game
