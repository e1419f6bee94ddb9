/*
 * Fills an item from one present record, with its icon and ads flag going to the inherited Setup.
 */
#include "game/minigames/MiniGame2Present.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MiniGame2Present);

void MiniGame2Present::Init(
    const data::CharacterMiniGamePresent& present,
    std::function<void(const data::CharacterMiniGamePresent&, MiniGame2Present&)> onClick,
    std::function<void()> onClickChoose) {
    _present = &present;
    gameObject().Name = present.Id();
    Setup(
        present.Icon(), present.Cost() == data::CharacterMiniGamePresent::CostType::Ads, Placement,
        [this, onClick = std::move(onClick)] {
            // Passes the item along with the record, so that the receiver can mark it selected.
            if (onClick) onClick(*_present, *this);
        },
        std::move(onClickChoose));
}

}  // namespace game
