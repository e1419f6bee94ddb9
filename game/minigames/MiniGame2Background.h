#pragma once

#include <functional>

#include "game/core/data/MiniGame.h"
#include "game/minigames/MiniGame1Item.h"

namespace game {

// One place of phase 3: tapping it shows it behind the couple; its button picks it (a video first for an Ads
// place).
class MiniGame2Background : public MiniGame1Item {
public:
    ENGINE_COMPONENT(MiniGame2Background)

    static constexpr const char* Placement = "minigame_background";

    void Init(const data::CharacterMiniGameBackground& background,
              std::function<void(const data::CharacterMiniGameBackground&, MiniGame2Background&)> onClick,
              std::function<void()> onClickChoose);
    const data::CharacterMiniGameBackground* Record() const { return _data; }

    template <class B>
    static void Reflect(B& b) {
        MiniGame1Item::Reflect(b);
    }

private:
    const data::CharacterMiniGameBackground* _data = nullptr;
};

}  // namespace game
