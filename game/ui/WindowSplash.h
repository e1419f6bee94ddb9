#pragma once

#include "game/ui/WindowFade.h"

namespace game {

// The start-up splash: a transition window whose picture stays as its resource shows it. Its fades do
// nothing and never call back; the scene loader waits by time.
class WindowSplash : public WindowFade {
public:
    ENGINE_COMPONENT(WindowSplash)
    using WindowFade::FadeIn;
    using WindowFade::FadeOut;

    void FadeIn(WindowFadeSettings&, std::function<void()>) override {}
    void FadeOut(WindowFadeSettings&, std::function<void()>) override {}
};

}  // namespace game
