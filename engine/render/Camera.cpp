/*
 * Converts between world, camera, screen and viewport space for orthographic and perspective
 * cameras, and picks the main camera. The conversions start from PixelSize, so a camera with a
 * target texture works in that texture's pixels. Orthographic ones go through WorldToScreenMatrix
 * or its inverse, perspective ones through Perspective and the camera's position and rotation.
 * Nothing is cached, so a changed transform, size or output takes effect on the next call.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/render/RenderSystem.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Camera);

Camera* Camera::Main() {
    World* world = World::Current();
    if (!world) return nullptr;
    Camera* first = nullptr;
    for (Component* c : world->ComponentsOfType<Camera>()) {
        auto* cam = static_cast<Camera*>(c);
        if (!cam->IsAlive() || !cam->Enabled() || !cam->gameObject().ActiveInHierarchy()) continue;
        if (cam->gameObject().CompareTag("MainCamera")) return cam;
        // Only a fallback: the search goes on, since a tagged camera may come later in the list.
        if (!first && !cam->_targetTexture) first = cam;
    }
    return first;
}

Vector2 Camera::PixelSize() const {
    if (_targetTexture) return {float(_targetTexture->Width()), float(_targetTexture->Height())};
    return RenderSystem::OutputSize();
}

float Camera::Aspect() const {
    Vector2 px = PixelSize();
    // An output without height gives 1 instead of dividing by zero.
    return px.y > 0.f ? px.x / px.y : 1.f;
}

float Camera::PixelsPerUnit() const {
    // The size covers half the height: 1000 pixels at size 5 gives 1000 / 10 = 100 pixels per
    // unit.
    return PixelSize().y / (2.f * _orthographicSize);
}

float Camera::FocalLength() const {
    // The clamp keeps the tangent above zero and finite. 60 degrees on 1080 pixels gives 540 /
    // tan(30°), about 935.
    float half = std::clamp(_fieldOfView, 0.01f, 179.f) * 0.5f * mathf::Deg2Rad;
    return PixelSize().y * 0.5f / std::tan(half);
}

Matrix4x4 Camera::WorldToCameraMatrix() const {
    // The camera's own scale does not zoom; only its size or field of view does.
    return Matrix4x4::TRS(transform().Position(), transform().Rotation(), Vector3::One()).Inverse();
}

Perspective Camera::GetPerspective() const {
    Vector2 px = PixelSize();
    return Perspective(FocalLength(), px * 0.5f, _nearClipPlane, _farClipPlane);
}

Matrix4x4 Camera::WorldToScreenMatrix() const {
    Matrix4x4 view = WorldToCameraMatrix();
    Vector2 px = PixelSize();
    float ppu = PixelsPerUnit();
    // Scales first, then moves the origin to the centre of the output. At 100 pixels per unit on a
    // 1000-pixel width, a point one unit to the right lands at x = 600. The z scale of 1 keeps
    // depth in world units.
    return Matrix4x4::TRS({px.x * 0.5f, px.y * 0.5f, 0.f}, Quaternion::Identity(), {ppu, ppu, 1.f}) * view;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    if (!_orthographic) {
        Vector3 view = WorldToCameraMatrix().MultiplyPoint(world);
        Vector2 s = GetPerspective().ToScreen(view);
        return {s.x, s.y, view.z};
    }
    Vector3 s = WorldToScreenMatrix().MultiplyPoint(world);
    return {s.x, s.y, 0.f};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    if (!_orthographic) {
        Vector3 view = GetPerspective().ToView({screen.x, screen.y}, screen.z);
        // Undoes WorldToCameraMatrix without an inverse; this holds because that matrix leaves the
        // scale out.
        return transform().Position() + transform().Rotation() * view;
    }
    Vector3 w = WorldToScreenMatrix().Inverse().MultiplyPoint({screen.x, screen.y, 0.f});
    return {w.x, w.y, 0.f};
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    if (!_orthographic) {
        // Taken at depth 1, so multiplying by the near distance puts the origin on the near plane.
        Vector3 direction = transform().Rotation() * GetPerspective().ToView({screen.x, screen.y}, 1.f);
        return Ray(transform().Position() + direction * _nearClipPlane, direction);
    }
    Vector3 origin = WorldToScreenMatrix().Inverse().MultiplyPoint({screen.x, screen.y, _nearClipPlane});
    return Ray(origin, transform().Forward());
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    Vector2 px = PixelSize();
    return {screen.x / px.x, screen.y / px.y, 0.f};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    Vector2 px = PixelSize();
    return {viewport.x * px.x, viewport.y * px.y, 0.f};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    return ScreenToViewportPoint(WorldToScreenPoint(world));
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    return ScreenToWorldPoint(ViewportToScreenPoint(viewport));
}

Rect Camera::VisibleWorldRect() const {
    Vector3 c = transform().Position();
    // Size 5 with an aspect of 2 gives a rectangle 20 wide and 10 high.
    float halfH = _orthographicSize, halfW = _orthographicSize * Aspect();
    return {c.x - halfW, c.y - halfH, 2.f * halfW, 2.f * halfH};
}

Vector2 MainCameraWorldToScreen(Vector2 world) {
    Camera* cam = Camera::Main();
    // Without a main camera the point comes back unchanged, still in world units.
    return cam ? cam->WorldToScreenPoint(world).XY() : world;
}

}  // namespace engine
