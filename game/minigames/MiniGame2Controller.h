#pragma once

#include "engine/content/Reflection.h"
#include "game/minigames/MiniGameControllerBase.h"

namespace game {

class MiniGame2Ui;

// Game 2's entry: whether the stored story can be played here, and its start.
class MiniGame2Controller : public MiniGameControllerBase {
public:
    ENGINE_COMPONENT(MiniGame2Controller)

    bool IsCanPlay() override;
    void Init(std::function<void()> onComplete) override;

    template <class B>
    static void Reflect(B& b) {
        b.Field("_ui", &MiniGame2Controller::_ui);
    }

private:
    engine::Ref<MiniGame2Ui> _ui;
};

}  // namespace game
