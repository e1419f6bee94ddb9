#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/platform/ads/AdsSdk.h"

namespace engine {

class GameObject;
class Text;

// The full-screen test ad the local SDK puts up, on its own top canvas: a "Test ad" label, the format and
// network, a status line (countdown, reward), an ad body that counts as a click, and a close button
// that shows once closing is allowed.
class AdScreen {
public:
    AdScreen(AdFormat format, const AdInfo& info, std::function<void()> onClose,
             std::function<void()> onClick);
    void SetStatus(const std::string& status, bool closeVisible);
    // Takes the ad off the screen (the objects go at the end of the frame).
    void Remove();

    static constexpr const char* CloseButtonName = "AdCloseButton";
    static constexpr const char* BodyName = "AdBody";

private:
    Ref<GameObject> _root;
    Ref<Text> _status;
    Ref<GameObject> _close;
    Subscription _closeClick;
    Subscription _bodyClick;
};

// The mediation debugger page: a text panel over everything, with a close button.
class DebuggerPage {
public:
    explicit DebuggerPage(std::function<void()> onClose);
    void SetText(const std::string& text);
    void Remove();

private:
    Ref<GameObject> _root;
    Ref<Text> _text;
    Subscription _closeClick;
};

}  // namespace engine
