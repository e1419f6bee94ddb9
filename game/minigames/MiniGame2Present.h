#pragma once

#include <functional>

#include "game/core/data/MiniGame.h"
#include "game/minigames/MiniGame1Item.h"

namespace game {

// One present of phase 2: tapping it puts it in the character's hand; its button gives it (a video first for
// an Ads present).
class MiniGame2Present : public MiniGame1Item {
public:
    ENGINE_COMPONENT(MiniGame2Present)

    static constexpr const char* Placement = "minigame_present";

    void Init(const data::CharacterMiniGamePresent& present,
              std::function<void(const data::CharacterMiniGamePresent&, MiniGame2Present&)> onClick,
              std::function<void()> onClickChoose);
    const data::CharacterMiniGamePresent* Record() const { return _present; }

    template <class B>
    static void Reflect(B& b) {
        MiniGame1Item::Reflect(b);
    }

private:
    const data::CharacterMiniGamePresent* _present = nullptr;
};

}  // namespace game
