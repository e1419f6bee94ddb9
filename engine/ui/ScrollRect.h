#pragma once

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Rect.h"

namespace engine {

class RectTransform;

// A scroll view: dragging moves its content inside the viewport along the allowed axes, never past the
// content's edges; a released drag coasts to a stop when inertia is on. Put a Mask on the viewport to
// clip the content.
class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    ENGINE_COMPONENT(ScrollRect)
    template <class B>
    static void Reflect(B& b) {
        b.Field("_content", &ScrollRect::_content);
        b.Field("_viewport", &ScrollRect::_viewport);
        b.Field("_horizontal", &ScrollRect::_horizontal);
        b.Field("_vertical", &ScrollRect::_vertical);
        b.Field("_inertia", &ScrollRect::_inertia);
        b.Field("_decelerationRate", &ScrollRect::_decelerationRate);
    }

    Event<Vector2> OnValueChanged;

    RectTransform* Content() const { return _content.Get(); }
    void SetContent(RectTransform* content) { _content = content; }
    // The viewport set, else this object's rect.
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport) { _viewport = viewport; }
    void SetAxes(bool horizontal, bool vertical) {
        _horizontal = horizontal;
        _vertical = vertical;
    }
    void SetInertia(bool on) { _inertia = on; }
    Vector2 Velocity() const { return _velocity; }
    void StopMovement() { _velocity = {}; }

    // 0 shows the content's left (bottom) edge, 1 its right (top) edge; per axis.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 p);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }

    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;

private:
    void LateUpdate() override;
    void OnDisable() override;
    // The content's rect in the viewport's space.
    Rect ContentBounds() const;
    // The viewport-space shift that keeps the content covering the viewport after moving it by delta.
    Vector2 ClampOffset(Vector2 delta) const;
    // Moves the content by delta in viewport space.
    void MoveContent(Vector2 delta);
    bool PointerInViewport(Vector2 screen, Vector2& local) const;

    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    bool _horizontal = true;
    bool _vertical = true;
    bool _inertia = true;
    float _decelerationRate = 0.135f;  // velocity kept after one second

    bool _dragging = false;
    Vector2 _dragStartPointer;
    Vector2 _dragOffset;  // how far the content has moved since the drag began
    Vector2 _velocity;
    Vector2 _lastContentPosition;
};

}  // namespace engine
