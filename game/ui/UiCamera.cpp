/*
 * Sizes an off-screen picture and its camera to a rect, then hands the picture to the image that
 * shows it. A new rect is applied at once; after that Update compares the rect and scale with the
 * last applied values each frame and rebuilds only on a difference or while no picture exists.
 */
#include "game/ui/UiCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"

namespace game {

ENGINE_REGISTER_COMPONENT(UiCamera);

void UiCamera::Awake() {
    if (!_particlesCamera) _particlesCamera = gameObject().GetComponent<engine::Camera>();
}

void UiCamera::SetRectTransform(engine::RectTransform* rect) {
    _renderRect = rect;
    ApplyResolution();
}

void UiCamera::ApplyResolution() {
    if (!_renderRect || !_particlesCamera) return;
    engine::Vector2 size = _renderRect->Size();
    float w = std::min(size.x, MaxSize), h = std::min(size.y, MaxSize);
    if (w <= 0.f || h <= 0.f) return;
    _lastScale = transform().LocalScale().y;
    // An orthographic size is half the visible height, and it uses the unclamped rect height: a
    // 5000 by 1000 rect at scale 0.01 gives a 4096 by 1000 picture and a size of 5.
    float ortho = _lastScale * size.y * 0.5f;
    if (h == _lastSizeH && w == _lastSizeW && ortho == _particlesCamera->OrthographicSize() && _renderTexture)
        return;
    _lastSizeH = h;
    _lastSizeW = w;
    _particlesCamera->SetOrthographicSize(ortho);
    // Left null when no render system is found, which makes Update try again next frame.
    _renderTexture = nullptr;
    auto* render = engine::World::Get().FindSystem<engine::RenderSystem>();
    if (!render) return;
    // The picture has the rect's shape on any screen (a landscape window must not get a turned picture).
    _renderTexture = render->GetGraphics().CreateRenderTarget(int(std::lround(w)), int(std::lround(h)));
    _particlesCamera->SetTargetTexture(_renderTexture);
    if (!_targetImage) return;
    _targetImage->SetColor(engine::Color::White());
    _targetImage->SetTexture(_renderTexture);
    _targetImage->SetNativeSize();
    _targetImage->transform().SetLocalPosition({0.f, 0.f, 0.f});
}

void UiCamera::Update() {
    if (!_renderRect || !_particlesCamera) return;
    engine::Vector2 size = _renderRect->Size();
    float scale = transform().LocalScale().y;
    bool changed = std::abs(std::min(size.y, MaxSize) - _lastSizeH) > 0.001f ||
                   std::abs(std::min(size.x, MaxSize) - _lastSizeW) > 0.001f ||
                   std::abs(scale - _lastScale) > 0.001f ||
                   _particlesCamera->OrthographicSize() != scale * size.y * 0.5f;
    if (changed || !_renderTexture) ApplyResolution();
}

void UiCamera::OnDestroy() {
    // The camera may sit on another object and outlive this one, so it must stop drawing into the
    // picture.
    if (_particlesCamera) _particlesCamera->SetTargetTexture(nullptr);
}

}  // namespace game
