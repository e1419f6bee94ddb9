/*
 * Turns anchors, pivot, size and anchored position into a rect, and places the object's Transform
 * so that its origin sits at the pivot. The parent's rect comes in, is narrowed to the safe area
 * if asked, yields an anchor reference point, and that point plus _anchoredPosition becomes the
 * local x and y. _appliedPosition remembers what was last written, so a move made directly on the
 * Transform shows up as a difference and is folded into _anchoredPosition. A root canvas stands
 * apart: its rect comes from the canvas size and its Transform is left alone.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(RectTransform);

namespace {

// Layout runs again only after a value really changed; a layout pass that sets what is already there
// leaves the UI settled.
void Assign(Vector2& field, Vector2 value) {
    if (field == value) return;
    field = value;
    RectTransform::NoteLayoutChange();
}

}  // namespace

void RectTransform::SetAnchorMin(Vector2 v) {
    AdoptTransformMove();
    Assign(_anchorMin, v);
    Apply();
}

void RectTransform::SetAnchorMax(Vector2 v) {
    AdoptTransformMove();
    Assign(_anchorMax, v);
    Apply();
}

void RectTransform::SetPivot(Vector2 v) {
    AdoptTransformMove();
    Assign(_pivot, v);
    Apply();
}

void RectTransform::SetSizeDelta(Vector2 v) {
    AdoptTransformMove();
    Assign(_sizeDelta, v);
    Apply();
}

void RectTransform::SetSafeArea(bool on) {
    AdoptTransformMove();
    if (_safeArea != on) NoteLayoutChange();
    _safeArea = on;
    Apply();
}

// For a parent 400 by 800 units covering 800 by 1600 pixels from 0, sx and sy are 2; a safe area
// ending at y 1500 cuts 100 pixels, so the result loses 50 units at the top.
Rect RectTransform::AnchorRect(const Rect& parentRect) const {
    Transform* parent = transform().Parent();
    if (!_safeArea || !parent) return parentRect;
    Rect screen = UiSystem::ScreenBounds(*parent, parentRect);
    if (screen.width <= 0.f || screen.height <= 0.f || parentRect.width <= 0.f || parentRect.height <= 0.f)
        return parentRect;
    Rect safe = gameObject().GetWorld()->GetSystem<UiSystem>().SafeArea();
    // Screen pixels per parent unit, each way; UI containers are not turned, so the box maps straight back.
    float sx = screen.width / parentRect.width, sy = screen.height / parentRect.height;
    // Each inset stops at 0, so a safe area reaching past the parent's box never makes the rect
    // larger.
    float left = std::max(0.f, safe.x - screen.x) / sx;
    float right = std::max(0.f, screen.XMax() - safe.XMax()) / sx;
    float bottom = std::max(0.f, safe.y - screen.y) / sy;
    float top = std::max(0.f, screen.YMax() - safe.YMax()) / sy;
    return {parentRect.x + left, parentRect.y + bottom, std::max(0.f, parentRect.width - left - right),
            std::max(0.f, parentRect.height - bottom - top)};
}

Vector2 RectTransform::AnchoredPosition() {
    AdoptTransformMove();
    return _anchoredPosition;
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    Assign(_anchoredPosition, v);
    Apply();
}

Canvas* RectTransform::RootCanvasHere() const {
    auto* canvas = gameObject().GetComponent<Canvas>();
    return canvas && canvas->IsRoot() ? canvas : nullptr;
}

// GetRect on the parent asks for its own parent in turn, so this walks up the tree. Without a
// parent RectTransform the rect is empty and sits at the origin.
Rect RectTransform::ParentRect() const {
    Transform* parent = transform().Parent();
    if (!parent) return {};
    if (auto* rt = parent->gameObject().GetComponent<RectTransform>()) return rt->GetRect();
    return {};
}

Rect RectTransform::RectIn(const Rect& parentRect) const {
    if (auto* canvas = RootCanvasHere()) {
        Vector2 size = canvas->Size();
        return {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
    }
    Vector2 parentSize = RectSize(AnchorRect(parentRect));
    // Anchors 0 to 1 in a 400 wide parent with a size delta of -20 give 380; equal anchors give
    // the size delta alone.
    Vector2 size{parentSize.x * (_anchorMax.x - _anchorMin.x) + _sizeDelta.x,
                 parentSize.y * (_anchorMax.y - _anchorMin.y) + _sizeDelta.y};
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference(const Rect& parent) const {
    Vector2 lo = RectPoint(parent, _anchorMin);
    Vector2 hi = RectPoint(parent, _anchorMax);
    // When both anchors are equal the pivot drops out and the point is the anchor itself.
    return {lo.x + (hi.x - lo.x) * _pivot.x, lo.y + (hi.y - lo.y) * _pivot.y};
}

void RectTransform::SetRectInParent(Rect r) {
    Rect parent = ParentRect();
    Assign(_anchorMin, {0.f, 0.f});
    Assign(_anchorMax, {0.f, 0.f});
    // With both anchors equal the parent's size adds nothing, so the size delta is the whole size.
    Assign(_sizeDelta, RectSize(r));
    Assign(_anchoredPosition, RectPoint(r, _pivot) - RectMin(parent));
    Apply();
}

void RectTransform::GetWorldCorners(Vector3 out[4]) const {
    Rect r = GetRect();
    const Vector2 corners[4] = {RectMin(r), {r.x, r.y + r.height}, RectMax(r), {r.x + r.width, r.y}};
    for (int i = 0; i < 4; ++i)
        out[i] = transform().TransformPoint(corners[i]);
}

void RectTransform::AdoptTransformMove() {
    if (!_applied || RootCanvasHere()) return;
    Vector2 now = transform().LocalPosition().XY();
    if (now == _appliedPosition) return;
    // A Transform applied at x 10 and found at 25 adds 15 here. Storing the new position next
    // keeps the same move from being added twice.
    _anchoredPosition += now - _appliedPosition;
    _appliedPosition = now;
}

void RectTransform::ApplyIn(const Rect& parentRect) {
    if (RootCanvasHere()) return;  // a root canvas is placed by its render mode
    // Must run before the Transform is written, or the outside move would be overwritten and lost.
    AdoptTransformMove();
    Vector2 p = AnchorReference(AnchorRect(parentRect)) + _anchoredPosition;
    Vector3 local = transform().LocalPosition();
    if (local.x != p.x || local.y != p.y) transform().SetLocalPosition({p.x, p.y, local.z});
    _appliedPosition = p;
    _applied = true;
}

}  // namespace engine
