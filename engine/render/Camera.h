#pragma once

#include <memory>

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix.h"
#include "engine/render/Graphics.h"

namespace engine {

// An orthographic 2D camera: it shows the world around its transform's position, OrthographicSize world
// units from the centre to the top edge of the output. Cameras draw in ascending depth.
class Camera : public Component {
public:
    ENGINE_COMPONENT(Camera)
    enum class ClearFlags { SolidColor, Nothing };

    // The enabled camera tagged "MainCamera", else the first enabled camera; null when there is none.
    static Camera* Main();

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

    // Output pixels (the picture's, with one), width over height, and pixels per world unit.
    Vector2 PixelSize() const;
    float Aspect() const;
    float PixelsPerUnit() const;

    // Screen: output pixels, origin bottom-left. Viewport: 0..1 across the output. World points land on
    // the z = 0 plane; screen and viewport points keep z = 0.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    // The world rectangle the camera shows (of an unrotated camera).
    Rect VisibleWorldRect() const;
    Matrix4x4 WorldToScreenMatrix() const;

    template <class B>
    static void Reflect(B& b) {
        b.Field("_orthographicSize", &Camera::_orthographicSize);
        b.Field("_backgroundColor", &Camera::_backgroundColor);
        b.Field("_depth", &Camera::_depth);
        b.Field("_cullingMask", &Camera::_cullingMask);
        b.Field("_clearFlags", &Camera::_clearFlags);
    }

private:
    float _orthographicSize = 5.f;
    Color _backgroundColor = Color::FromBytes(49, 77, 121);
    float _depth = 0.f;
    int _cullingMask = -1;
    ClearFlags _clearFlags = ClearFlags::SolidColor;
    std::shared_ptr<Texture> _targetTexture;
};

// The main camera's world-to-screen mapping as a plain function (what input scripts in world units use).
Vector2 MainCameraWorldToScreen(Vector2 world);

}  // namespace engine
