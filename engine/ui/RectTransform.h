#pragma once

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/ui/Rect.h"

namespace engine {

// The layout rectangle of a UI object, kept next to its Transform: anchors in the parent's rect, a pivot,
// a size and a position relative to the anchors. It places the Transform's local position at the pivot,
// so the Transform's rotation and scale (and scale tweens) still apply to what is drawn.
class RectTransform : public Component {
public:
    ENGINE_COMPONENT(RectTransform)
    template <class B>
    static void Reflect(B& b) {
        b.Field("_anchorMin", &RectTransform::_anchorMin);
        b.Field("_anchorMax", &RectTransform::_anchorMax);
        b.Field("_pivot", &RectTransform::_pivot);
        b.Field("_sizeDelta", &RectTransform::_sizeDelta);
        b.Field("_anchoredPosition", &RectTransform::_anchoredPosition);
        b.Field("_safeArea", &RectTransform::_safeArea);
    }

    Vector2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vector2 v);
    Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vector2 v);
    Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 v);
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 v);
    // The pivot's offset from the anchor reference point, in the parent's units. Moving the Transform
    // directly (a world-space move tween) is picked up here too.
    Vector2 AnchoredPosition();
    void SetAnchoredPosition(Vector2 v);

    // Whether the anchors are taken in the part of the parent's rect inside the screen's safe area, so
    // that a button anchored to an edge stays clear of a notch.
    bool SafeArea() const { return _safeArea; }
    void SetSafeArea(bool on);

    // The rect in this object's own space: the pivot is the origin.
    Rect GetRect() const { return RectIn(ParentRect()); }
    // The same, for the parent's rect already known (the layout pass hands it down the tree).
    Rect RectIn(const Rect& parentRect) const;
    Vector2 Size() const { return RectSize(GetRect()); }
    // The rect of the parent in the parent's space; a canvas's rect for a canvas's direct children.
    Rect ParentRect() const;
    // Sets anchors to the parent's lower-left corner and size and position so the rect covers r, given in
    // the parent's space (what layout groups do).
    void SetRectInParent(Rect r);
    // Corners in world space: lower-left, upper-left, upper-right, lower-right.
    void GetWorldCorners(Vector3 out[4]) const;

    // Places the Transform at the pivot for the current parent rect; the UI system calls it every frame,
    // parents first, with the parent's rect it has just worked out.
    void Apply() { ApplyIn(ParentRect()); }
    void ApplyIn(const Rect& parentRect);

    // Counts changes that can move rects: a rect's own values, a rect or layout group coming or going. The
    // UI lays out again only when it (or the hierarchy, or a canvas's size) has changed.
    static unsigned long LayoutVersion() { return _layoutVersion; }
    static void NoteLayoutChange() { ++_layoutVersion; }

private:
    void OnEnable() override { NoteLayoutChange(); }
    bool ShapesLayout() const override { return true; }
    void OnDisable() override { NoteLayoutChange(); }
    class Canvas* RootCanvasHere() const;
    Vector2 AnchorReference(const Rect& parent) const;
    // The parent's rect as the anchors see it: the part inside the safe area when _safeArea is set.
    Rect AnchorRect(const Rect& parentRect) const;
    void AdoptTransformMove();

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _sizeDelta{100.f, 100.f};
    Vector2 _anchoredPosition;
    bool _safeArea = false;

    Vector2 _appliedPosition;  // where Apply last put the Transform, to notice outside moves
    bool _applied = false;

    static inline unsigned long _layoutVersion = 0;
};

}  // namespace engine
