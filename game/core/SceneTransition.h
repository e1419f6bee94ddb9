#pragma once

#include "engine/core/Object.h"

namespace game {

class WindowFade;

// The window that covers a scene change: the splash on the first load of the run, the fade on every
// later one. A transition still on screen (its load was replaced by a newer one) is reused, so a
// replaced first load never leaves the splash behind.
class SceneTransition {
public:
    void Show();
    void FadeIn(float time);
    void FadeOut(float time);
    // Destroys the splash; hides the fade for the next load.
    void Close();
    // Closes every ordinary window before the old scene goes.
    static void ClearWindows();

private:
    bool _firstLoad = false;
    bool _splash = false;
    engine::Ref<WindowFade> _window;
};

}  // namespace game
