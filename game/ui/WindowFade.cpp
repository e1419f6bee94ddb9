/*
 * Covers and uncovers the screen by tweening the alpha of one image. The overloads set the
 * starting colour and touch blocking, then those with a callback go through RunFade, which
 * replaces the running tween. Without an image they return at once and never call onEnd.
 */
#include "game/ui/WindowFade.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace game {

ENGINE_REGISTER_COMPONENT(WindowFade);

void WindowFade::Awake() {
    WindowBase::Awake();
    _defaultSettings = WindowFadeSettings(0.4f, engine::Color::Black());
}

// One fade at a time: a fade still running would fight the new one and later unblock touches under it.
void WindowFade::RunFade(float to, float time, std::function<void()> onComplete) {
    // Callers must have checked the image, since it is dereferenced here.
    engine::Image* image = _fadeImage.Get();
    engine::Tween::Kill(*image);
    engine::DOFade(*image, to, time).SetUpdate(true).SetLink(gameObject()).OnComplete(std::move(onComplete));
}

void WindowFade::FadeIn(WindowFadeSettings& settings, std::function<void()> onEnd) {
    if (!_fadeImage) return;
    settings.Color.a = 0.f;
    _fadeImage->SetRaycastTarget(true);
    _fadeImage->SetColor(settings.Color);
    RunFade(1.f, settings.Time, [onEnd = std::move(onEnd)] {
        if (onEnd) onEnd();
    });
}

void WindowFade::FadeOut(WindowFadeSettings& settings, std::function<void()> onEnd) {
    if (!_fadeImage) return;
    _fadeImage->SetColor(settings.Color);
    // The callback holds its own reference and tests it, as the image may be gone when the fade
    // ends. Touches stay blocked until then.
    engine::Ref<engine::Image> image = _fadeImage;
    RunFade(0.f, settings.Time, [image, onEnd = std::move(onEnd)] {
        if (image) image->SetRaycastTarget(false);
        if (onEnd) onEnd();
    });
}

void WindowFade::FadeOut(std::function<void()> onEnd) {
    WindowFadeSettings settings = _defaultSettings;
    FadeOut(settings, std::move(onEnd));
}

void WindowFade::FadeIn(std::function<void()> onEnd) {
    if (!_fadeImage) return;
    _fadeImage->SetRaycastTarget(true);
    _fadeImage->SetColor(_defaultSettings.Color);
    RunFade(1.f, _defaultSettings.Time, [onEnd = std::move(onEnd)] {
        if (onEnd) onEnd();
    });
}

void WindowFade::FadeIn() {
    if (!_fadeImage) return;
    // A fade still running would otherwise keep changing the alpha after the colour is set.
    engine::Tween::Kill(*_fadeImage);
    _fadeImage->SetColor(_defaultSettings.Color);
}

}  // namespace game
