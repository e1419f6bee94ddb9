#pragma once

#include <functional>

#include "engine/content/Reflection.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "game/ui/ClickTweenerPlayUi.h"
#include "game/ui/WindowBase.h"

namespace game {

// The notice shown while no rewarded video is ready yet: once one is, it runs its action (which asks
// for the video again) and closes. Its cancel button closes it without running anything.
class WindowWaitAds : public WindowBase {
public:
    ENGINE_COMPONENT(WindowWaitAds)

    template <class B>
    static void Reflect(B& b) {
        b.Field("_cancelButton", &WindowWaitAds::_cancelButton).Field("_spinner", &WindowWaitAds::_spinner);
    }

    void InitReward(std::function<void()> a);
    void StopWaitAndClose();
    void OnClose() override;
    bool IsWaiting() const { return _waitReward; }

protected:
    void Awake() override;
    void Update() override;

private:
    std::function<void()> _action;
    bool _waitReward = false;
    engine::Ref<ClickTweenerPlayUi> _cancelButton;
    engine::Ref<engine::GameObject> _spinner;
    engine::Subscription _cancel;
};

}  // namespace game
