#pragma once

#include <functional>

#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "game/ui/WindowBase.h"

namespace game {

// The colour and length of one fade.
struct WindowFadeSettings {
    WindowFadeSettings() = default;
    WindowFadeSettings(float time, engine::Color color) : Color(color), Time(time) {}

    engine::Color Color = engine::Color::Black();
    float Time = 0.4f;
};

// The scene-transition window: a full-screen image that fades in to cover the screen and out to show it
// again, in unscaled time so it runs while the game is paused. It blocks touches while opaque or fading in.
class WindowFade : public WindowBase {
public:
    ENGINE_COMPONENT(WindowFade)
    template <class B>
    static void Reflect(B& b) {
        b.Field("_fadeImage", &WindowFade::_fadeImage);
    }

    // Starts from transparent whatever the alpha given: the record's alpha is set to 0.
    virtual void FadeIn(WindowFadeSettings& settings, std::function<void()> onEnd = {});
    // Starts from the record's colour as given.
    virtual void FadeOut(WindowFadeSettings& settings, std::function<void()> onEnd = {});
    void FadeIn(WindowFadeSettings&& settings, std::function<void()> onEnd = {}) { FadeIn(settings, onEnd); }
    void FadeOut(WindowFadeSettings&& settings, std::function<void()> onEnd = {}) {
        FadeOut(settings, onEnd);
    }
    // With the default record (opaque black, 0.4 s).
    void FadeOut(std::function<void()> onEnd);
    // Black at once, then a default-length tween to opaque that ends with onEnd.
    void FadeIn(std::function<void()> onEnd);
    // Opaque black at once.
    void FadeIn();

    engine::Image* FadeImage() const { return _fadeImage.Get(); }
    const WindowFadeSettings& DefaultSettings() const { return _defaultSettings; }

protected:
    void Awake() override;

private:
    void RunFade(float to, float time, std::function<void()> onComplete);

    engine::Ref<engine::Image> _fadeImage;
    WindowFadeSettings _defaultSettings;
};

}  // namespace game
