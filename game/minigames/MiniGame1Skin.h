/*
 * Declares a card that adds a skin record to what MiniGame1Item does.
 */
#pragma once

#include "game/core/data/MiniGame.h"
#include "game/minigames/MiniGame1Item.h"

namespace game {

// One skin offered in game 1.
class MiniGame1Skin : public MiniGame1Item {
public:
    ENGINE_COMPONENT(MiniGame1Skin)

    void Init(const data::CharacterSkin* skin, std::function<void(MiniGame1Skin&)> onClick,
              std::function<void()> onClickChoose);
    const data::CharacterSkin* Skin() const { return _skin; }

    // Adds no keys of its own, as the record comes from Init and not from content.
    template <class B>
    static void Reflect(B& b) {
        MiniGame1Item::Reflect(b);
    }

private:
    // Not owned; null before Init.
    const data::CharacterSkin* _skin = nullptr;
};

}  // namespace game
