#pragma once

#include "engine/content/Reflection.h"
#include "game/minigames/MiniGameControllerBase.h"

namespace game {

class MiniGame3Ui;

// Game 3's entry: whether the stored story can be played here, and its start.
class MiniGame3Controller : public MiniGameControllerBase {
public:
    ENGINE_COMPONENT(MiniGame3Controller)

    bool IsCanPlay() override;
    void Init(std::function<void()> onComplete) override;

    template <class B>
    static void Reflect(B& b) {
        b.Field("_ui", &MiniGame3Controller::_ui);
    }

private:
    engine::Ref<MiniGame3Ui> _ui;
};

}  // namespace game
