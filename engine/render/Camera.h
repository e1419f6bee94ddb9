#pragma once

#include <memory>

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix.h"
#include "engine/math/Ray.h"
#include "engine/render/Graphics.h"
#include "engine/render/Perspective.h"

namespace engine {

// A camera looks along its transform's forward (+z), up is its +y. Orthographic (levels, UI) it shows the
// world around its position, OrthographicSize world units from the centre to the top edge of the output;
// in perspective (the 3D views) FieldOfView degrees from the bottom edge to the top, between the near and
// far clip planes. Cameras draw in ascending depth.
class Camera : public Component {
public:
    ENGINE_COMPONENT(Camera)
    enum class ClearFlags { SolidColor, Nothing };

    // The enabled camera tagged "MainCamera", else the first enabled camera; null when there is none.
    static Camera* Main();

    bool Orthographic() const { return _orthographic; }
    void SetOrthographic(bool orthographic) { _orthographic = orthographic; }
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    float NearClipPlane() const { return _nearClipPlane; }
    void SetNearClipPlane(float distance) { _nearClipPlane = distance; }
    float FarClipPlane() const { return _farClipPlane; }
    void SetFarClipPlane(float distance) { _farClipPlane = distance; }
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    Color BackgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(Color c) { _backgroundColor = c; }
    float Depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }
    int CullingMask() const { return _cullingMask; }
    void SetCullingMask(int mask) { _cullingMask = mask; }
    bool Sees(int layer) const { return (unsigned(_cullingMask) >> layer) & 1u; }
    ClearFlags Clear() const { return _clearFlags; }
    void SetClear(ClearFlags flags) { _clearFlags = flags; }

    // A picture the camera draws into instead of the frame (UI pictures of effects); none for the frame.
    // Cameras with a picture draw before the others and are never the main camera.
    const std::shared_ptr<Texture>& TargetTexture() const { return _targetTexture; }
    void SetTargetTexture(std::shared_ptr<Texture> texture) { _targetTexture = std::move(texture); }

    // Output pixels (the picture's, with one), width over height, and pixels per world unit (orthographic;
    // in perspective it depends on the depth: FocalLength() / depth).
    Vector2 PixelSize() const;
    float Aspect() const;
    float PixelsPerUnit() const;
    // In perspective: the distance in pixels at which one unit across looks one pixel wide.
    float FocalLength() const;
    // World to the camera's own space (x right, y up, z forward), its scale left out.
    Matrix4x4 WorldToCameraMatrix() const;
    // How this camera's space becomes output pixels in perspective.
    Perspective GetPerspective() const;

    // Screen: output pixels, origin bottom-left. Viewport: 0..1 across the output. Orthographic, world
    // points land on the z = 0 plane and screen and viewport points keep z = 0. In perspective a screen
    // point's z is the depth in front of the camera: WorldToScreenPoint gives it, ScreenToWorldPoint takes
    // it.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    // The ray from the camera through a screen point (from the near plane; orthographic, along forward).
    Ray ScreenPointToRay(Vector3 screen) const;
    // The world rectangle the camera shows (of an unrotated orthographic camera).
    Rect VisibleWorldRect() const;
    // World to screen pixels of an orthographic camera (z stays the depth).
    Matrix4x4 WorldToScreenMatrix() const;

    template <class B>
    static void Reflect(B& b) {
        b.Field("_orthographic", &Camera::_orthographic);
        b.Field("_orthographicSize", &Camera::_orthographicSize);
        b.Field("_fieldOfView", &Camera::_fieldOfView);
        b.Field("_nearClipPlane", &Camera::_nearClipPlane);
        b.Field("_farClipPlane", &Camera::_farClipPlane);
        b.Field("_backgroundColor", &Camera::_backgroundColor);
        b.Field("_depth", &Camera::_depth);
        b.Field("_cullingMask", &Camera::_cullingMask);
        b.Field("_clearFlags", &Camera::_clearFlags);
    }

private:
    bool _orthographic = true;
    float _orthographicSize = 5.f;
    float _fieldOfView = 60.f;
    float _nearClipPlane = 0.3f;
    float _farClipPlane = 1000.f;
    Color _backgroundColor = Color::FromBytes(49, 77, 121);
    float _depth = 0.f;
    int _cullingMask = -1;
    ClearFlags _clearFlags = ClearFlags::SolidColor;
    std::shared_ptr<Texture> _targetTexture;
};

// The main camera's world-to-screen mapping as a plain function (what input scripts in world units use).
Vector2 MainCameraWorldToScreen(Vector2 world);

}  // namespace engine
