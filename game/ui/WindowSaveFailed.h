#pragma once

#include <string>

#include "engine/content/Reflection.h"
#include "engine/core/Event.h"
#include "game/ui/ClickTweenerPlayUi.h"
#include "game/ui/WindowBase.h"

namespace engine {
class Text;
}

namespace game {

// The notice shown once a run when the player's progress cannot be saved (a full device, storage that
// refuses writes): the game plays on and keeps trying, and says why in a line.
class WindowSaveFailed : public WindowBase {
public:
    ENGINE_COMPONENT(WindowSaveFailed)

    template <class B>
    static void Reflect(B& b) {
        b.Field("_closeButton", &WindowSaveFailed::_closeButton)
            .Field("_okButton", &WindowSaveFailed::_okButton)
            .Field("_body", &WindowSaveFailed::_body);
    }

    // reason is in the player's words: "the device is full".
    void Init(const std::string& reason);
    static std::string Message(const std::string& reason);

protected:
    void Awake() override;

private:
    engine::Ref<ClickTweenerPlayUi> _closeButton;
    engine::Ref<ClickTweenerPlayUi> _okButton;
    engine::Ref<engine::Text> _body;
    engine::Subscription _close, _ok;
};

}  // namespace game
