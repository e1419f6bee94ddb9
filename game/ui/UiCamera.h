#pragma once

#include <memory>

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

namespace game {

// Draws effects with a camera of their own into a picture that a UI image shows over a rect of the
// screen, so world effects (hearts, sparkles) play inside the interface at any screen size. The picture
// has the rect's size in screen pixels (at most 4096 a side) and the camera shows the rect's height in
// world units of its own scale.
class UiCamera : public engine::Component {
public:
    ENGINE_COMPONENT(UiCamera)

    static constexpr float MaxSize = 4096.f;

    void SetRectTransform(engine::RectTransform* rect);
    void ApplyResolution();

    const std::shared_ptr<engine::Texture>& Picture() const { return _renderTexture; }

    template <class B>
    static void Reflect(B& b) {
        b.Field("_particlesCamera", &UiCamera::_particlesCamera)
            .Field("_targetImage", &UiCamera::_targetImage)
            .Field("_renderRect", &UiCamera::_renderRect);
    }

private:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    engine::Vector2 PixelSize() const;

    engine::Ref<engine::Camera> _particlesCamera;
    engine::Ref<engine::RawImage> _targetImage;
    engine::Ref<engine::RectTransform> _renderRect;
    std::shared_ptr<engine::Texture> _renderTexture;
    engine::Vector2 _lastSize;
    engine::Vector2 _lastPixels;
    float _lastScale = 0.f;
};

}  // namespace game
