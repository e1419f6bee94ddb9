#pragma once

#include <functional>

#include "engine/content/Reflection.h"
#include "engine/core/Event.h"
#include "game/ui/ClickTweenerPlayUi.h"
#include "game/ui/WindowBase.h"

namespace game {

// The notice shown while there is no internet connection: it closes itself as soon as the device is
// online again and then runs the action it was given.
class WindowNoInternet : public WindowBase {
public:
    ENGINE_COMPONENT(WindowNoInternet)

    template <class B>
    static void Reflect(B& b) {
        b.Field("_closeButton", &WindowNoInternet::_closeButton)
            .Field("_okButton", &WindowNoInternet::_okButton);
    }

    void Init(std::function<void()> a) { _action = std::move(a); }
    void OnClose() override;

protected:
    void Awake() override;
    void Update() override;

private:
    std::function<void()> _action;
    engine::Ref<ClickTweenerPlayUi> _closeButton;
    engine::Ref<ClickTweenerPlayUi> _okButton;
    engine::Subscription _close, _ok;
};

}  // namespace game
