#include "game/ui/UiCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"

namespace game {

ENGINE_REGISTER_COMPONENT(UiCamera);

void UiCamera::Awake() {
    if (!_particlesCamera) _particlesCamera = gameObject().GetComponent<engine::Camera>();
}

void UiCamera::SetRectTransform(engine::RectTransform* rect) {
    _renderRect = rect;
    ApplyResolution();
}

// The rect's size on the screen, in pixels: the picture has as many, so at rest it is shown as it was
// drawn. The canvas's scale alone counts: a window that pops in scaled keeps its picture meanwhile.
engine::Vector2 UiCamera::PixelSize() const {
    const engine::Canvas* canvas = engine::Canvas::Of(_renderRect->transform());
    engine::Vector2 size = _renderRect->Size() * (canvas ? canvas->ScaleFactor() : 1.f);
    return {std::min(std::round(size.x), MaxSize), std::min(std::round(size.y), MaxSize)};
}

void UiCamera::ApplyResolution() {
    if (!_renderRect || !_particlesCamera) return;
    engine::Vector2 size = _renderRect->Size();
    engine::Vector2 pixels = PixelSize();
    if (pixels.x <= 0.f || pixels.y <= 0.f) return;
    _lastScale = transform().LocalScale().y;
    float ortho = _lastScale * size.y * 0.5f;
    if (pixels == _lastPixels && size == _lastSize && ortho == _particlesCamera->OrthographicSize() &&
        _renderTexture)
        return;
    _lastPixels = pixels;
    _lastSize = size;
    _particlesCamera->SetOrthographicSize(ortho);
    _renderTexture = nullptr;
    auto* render = engine::World::Get().FindSystem<engine::RenderSystem>();
    if (!render) return;
    // The picture has the rect's shape on any screen (a landscape window must not get a turned picture).
    _renderTexture = render->GetGraphics().CreateRenderTarget(int(pixels.x), int(pixels.y));
    _particlesCamera->SetTargetTexture(_renderTexture);
    if (!_targetImage) return;
    _targetImage->SetColor(engine::Color::White());
    _targetImage->SetTexture(_renderTexture);
    // The image covers the rect: a picture drawn at the screen's pixels is copied, not scaled, each frame.
    if (auto* rt = _targetImage->gameObject().GetComponent<engine::RectTransform>()) rt->SetSizeDelta(size);
    _targetImage->transform().SetLocalPosition({0.f, 0.f, 0.f});
}

void UiCamera::Update() {
    if (!_renderRect || !_particlesCamera) return;
    float scale = transform().LocalScale().y;
    bool changed = _renderRect->Size() != _lastSize || PixelSize() != _lastPixels ||
                   std::abs(scale - _lastScale) > 0.001f ||
                   _particlesCamera->OrthographicSize() != scale * _lastSize.y * 0.5f;
    if (changed || !_renderTexture) ApplyResolution();
}

void UiCamera::OnDestroy() {
    // The camera may sit on another object and outlive this one, so it must stop drawing into the
    // picture.
    if (_particlesCamera) _particlesCamera->SetTargetTexture(nullptr);
}

}  // namespace game
