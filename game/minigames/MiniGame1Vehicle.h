/*
 * Declares a card that adds a vehicle record to what MiniGame1Item does.
 */
#pragma once

#include "game/core/data/MiniGame.h"
#include "game/minigames/MiniGame1Item.h"

namespace game {

// One vehicle offered in game 1.
class MiniGame1Vehicle : public MiniGame1Item {
public:
    ENGINE_COMPONENT(MiniGame1Vehicle)

    void Init(const data::CharacterMiniGameVehicle* vehicle, std::function<void(MiniGame1Vehicle&)> onClick,
              std::function<void()> onClickChoose);
    const data::CharacterMiniGameVehicle* Vehicle() const { return _vehicle; }

    // Adds no keys of its own, as the record comes from Init and not from content.
    template <class B>
    static void Reflect(B& b) {
        MiniGame1Item::Reflect(b);
    }

private:
    // Not owned; null before Init.
    const data::CharacterMiniGameVehicle* _vehicle = nullptr;
};

}  // namespace game
