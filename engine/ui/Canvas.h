#pragma once

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/math/Matrix.h"
#include "engine/ui/Rect.h"

namespace engine {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };
// How a reference resolution meets the screen: blend the width and height ratios by _matchWidthOrHeight,
// or take the smaller one, so the whole reference rect fits on any screen and the canvas grows the other way.
enum class ScreenMatchMode { MatchWidthOrHeight, Expand };

// The root of a UI tree. It covers the screen (or its camera's part of it), scales a reference resolution
// to it, and sorts against other canvases by its sorting order. A canvas inside another canvas is drawn
// and hit as a canvas of its own, in its own order, within its parent's layout.
class Canvas : public Component {
public:
    ENGINE_COMPONENT(Canvas)
    template <class B>
    static void Reflect(B& b) {
        b.Field("_renderMode", &Canvas::_renderMode);
        b.Field("_camera", &Canvas::_camera);
        b.Field("_sortingOrder", &Canvas::_sortingOrder);
        b.Field("_referenceResolution", &Canvas::_referenceResolution);
        b.Field("_matchWidthOrHeight", &Canvas::_matchWidthOrHeight);
        b.Field("_screenMatchMode", &Canvas::_screenMatchMode);
    }

    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    RenderMode Mode() const { return _renderMode; }
    void SetRenderMode(RenderMode mode) { _renderMode = mode; }
    // The camera a camera-bound canvas follows; a canvas whose camera is gone draws as an overlay.
    GameObject* WorldCamera() const { return _camera.Get(); }
    void SetWorldCamera(GameObject* camera) { _camera = camera; }
    // A size of zero keeps one canvas unit per pixel.
    void SetReferenceResolution(Vector2 size, float matchWidthOrHeight = 0.f);
    void SetScreenMatchMode(ScreenMatchMode mode) { _screenMatchMode = mode; }

    // Canvas units per screen pixel's inverse: screen pixels per canvas unit.
    float ScaleFactor() const;
    // The canvas's size in canvas units.
    Vector2 Size() const;
    // The screen pixels the canvas covers.
    Rect PixelRect() const;
    // Maps a point in this canvas object's space to screen pixels.
    Matrix4x4 CanvasToScreen() const;
    // Maps a point in the space of an object under this canvas to screen pixels.
    Matrix4x4 LocalToScreen(const Transform& t) const;
    // The nearest canvas at or above this one with no canvas above it.
    bool IsRoot() const;
    // The canvas an object's UI belongs to: the nearest enabled one at or above it.
    static Canvas* Of(const Transform& t);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<GameObject> _camera;
    int _sortingOrder = 0;
    Vector2 _referenceResolution;
    float _matchWidthOrHeight = 0.f;
    ScreenMatchMode _screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::RenderMode, "ScreenSpaceOverlay", "ScreenSpaceCamera");
ENGINE_ENUM_NAMES(engine::ScreenMatchMode, "MatchWidthOrHeight", "Expand");
