/*
 * Scrolls content inside a viewport by dragging, by coasting after release and by setting a
 * normalized position. All three work out a shift in viewport space and pass it to MoveContent,
 * which changes the content's anchored position and raises OnValueChanged. Dragging and coasting
 * first correct the shift with ClampOffset. While a drag lasts, LateUpdate only measures the
 * content's velocity; once it ends, the same method uses up that velocity.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(ScrollRect);

namespace {

float& AxisOf(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float AxisOf(const Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

}  // namespace

RectTransform* ScrollRect::Viewport() const {
    if (auto* v = _viewport.Get()) return v;
    return gameObject().GetComponent<RectTransform>();
}

// Takes the smallest box around the four transformed corners, so scaled or rotated content still
// gives an upright rect in viewport space. The result is empty when content or viewport is
// missing.
Rect ScrollRect::ContentBounds() const {
    RectTransform* content = _content.Get();
    RectTransform* viewport = Viewport();
    if (!content || !viewport) return {};
    Vector3 corners[4];
    content->GetWorldCorners(corners);
    Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (auto& c : corners) {
        Vector2 p = viewport->transform().InverseTransformPoint(c).XY();
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return RectFromMinMax(lo, hi);
}

// Content and viewport must both exist; callers check this first. With a view of 0 to 100, content
// of 0 to 300 and a delta of 20, the content's low edge would land at 20, so the offset is -20. A
// locked axis gets no correction.
Vector2 ScrollRect::ClampOffset(Vector2 delta) const {
    Rect view = Viewport()->GetRect();
    Rect content = ContentBounds();
    Vector2 pivot = _content->Pivot();
    Vector2 offset;
    const bool axes[2] = {_horizontal, _vertical};
    for (int a = 0; a < 2; ++a) {
        if (!axes[a]) continue;
        float lo = AxisOf(RectMin(content), a) + AxisOf(delta, a);
        float hi = AxisOf(RectMax(content), a) + AxisOf(delta, a);
        // Content smaller than the view is kept in the view around its pivot.
        float excess = AxisOf(RectSize(view), a) - (hi - lo);
        // The smaller content is widened to the view's size, split by the pivot. For 40 units in a
        // view of 100 with pivot 1, all 60 spare units go below, which holds the content at the
        // top.
        if (excess > 0.f) {
            lo -= excess * AxisOf(pivot, a);
            hi += excess * (1.f - AxisOf(pivot, a));
        }
        if (lo > AxisOf(RectMin(view), a))
            AxisOf(offset, a) = AxisOf(RectMin(view), a) - lo;
        else if (hi < AxisOf(RectMax(view), a))
            AxisOf(offset, a) = AxisOf(RectMax(view), a) - hi;
    }
    return offset;
}

void ScrollRect::MoveContent(Vector2 delta) {
    RectTransform* content = _content.Get();
    if (!content || delta == Vector2{}) return;
    Transform* parent = content->transform().Parent();
    Transform& view = Viewport()->transform();
    Vector2 move = delta;
    // The delta is in viewport space but the anchored position is in the parent's. Converting two
    // points and subtracting cancels the translation and leaves scale and rotation: under a parent
    // scaled by 2 relative to the view, 10 becomes 5.
    if (parent && parent != &view) {
        Vector3 a = parent->InverseTransformPoint(view.TransformPoint(Vector3{}));
        Vector3 b = parent->InverseTransformPoint(view.TransformPoint(delta));
        move = (b - a).XY();
    }
    content->SetAnchoredPosition(content->AnchoredPosition() + move);
    // SetAnchoredPosition has already moved the Transform, so listeners get the position after the
    // move. A zero delta returned earlier and raises nothing.
    OnValueChanged(NormalizedPosition());
}

Vector2 ScrollRect::NormalizedPosition() const {
    RectTransform* viewport = Viewport();
    if (!_content || !viewport) return {};
    Rect view = viewport->GetRect();
    Rect content = ContentBounds();
    Vector2 out;
    for (int a = 0; a < 2; ++a) {
        float room = AxisOf(RectSize(content), a) - AxisOf(RectSize(view), a);
        // The length hidden before the view's low edge, over the total hidden length: content of
        // 300 starting at -50 in a view of 100 starting at 0 gives 50 / 200 = 0.25. With nothing
        // to scroll the answer is just 0 or 1, which avoids dividing by zero.
        float shown = AxisOf(RectMin(view), a) - AxisOf(RectMin(content), a);
        AxisOf(out, a) = room <= 0.f ? (shown > 0.f ? 1.f : 0.f) : shown / room;
    }
    return out;
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
    RectTransform* viewport = Viewport();
    if (!_content || !viewport) return;
    Rect view = viewport->GetRect();
    Rect content = ContentBounds();
    Vector2 delta;
    for (int a = 0; a < 2; ++a) {
        float room = AxisOf(RectSize(content), a) - AxisOf(RectSize(view), a);
        if (room <= 0.f) continue;
        // The inverse of NormalizedPosition: 0.25 with 200 units of room and a view starting at 0
        // wants the content to start at -50. An axis without room is left where it is.
        float wantMin = AxisOf(RectMin(view), a) - std::clamp(AxisOf(p, a), 0.f, 1.f) * room;
        AxisOf(delta, a) = wantMin - AxisOf(RectMin(content), a);
    }
    MoveContent(delta);
}

bool ScrollRect::PointerInViewport(Vector2 screen, Vector2& local) const {
    RectTransform* viewport = Viewport();
    return viewport && UiSystem::ScreenToLocal(viewport->transform(), screen, local);
}

void ScrollRect::OnBeginDrag(const PointerEventData& data) {
    // From the press, so the content stays under the finger once the drag threshold is passed.
    if (!_content || !PointerInViewport(data.PressPosition, _dragStartPointer)) return;
    _velocity = {};
    _dragOffset = {};
    _dragging = true;
    _lastContentPosition = RectMin(ContentBounds());
}

void ScrollRect::OnDrag(const PointerEventData& data) {
    Vector2 local;
    if (!_dragging || !_content || !PointerInViewport(data.Position, local)) return;
    Vector2 want = local - _dragStartPointer;
    if (!_horizontal) want.x = 0.f;
    if (!_vertical) want.y = 0.f;
    // _dragOffset holds the movement really made, after clamping, so each event applies only what
    // is still owed. If the pointer goes 50 past an edge, the content stays there until the
    // pointer has come back those 50 units.
    Vector2 move = want - _dragOffset;
    move += ClampOffset(move);
    MoveContent(move);
    _dragOffset += move;
}

void ScrollRect::OnEndDrag(const PointerEventData&) {
    // The velocity is kept on purpose, since LateUpdate coasts from it.
    _dragging = false;
}

void ScrollRect::OnDisable() {
    _dragging = false;
    _velocity = {};
}

void ScrollRect::LateUpdate() {
    if (!_content || !Viewport()) return;
    float dt = Time::UnscaledDeltaTime();
    // A zero step would divide by zero in the velocity below.
    if (dt <= 0.f) return;
    if (_dragging) {
        Vector2 now = RectMin(ContentBounds());
        Vector2 frameVelocity = (now - _lastContentPosition) / dt;
        // Blends towards this frame's speed, so one uneven frame does not decide the coast, and
        // holding still before release lets it fade. The cap at 1 keeps frames longer than 0.1 s
        // from overshooting.
        _velocity = Vector2::Lerp(_velocity, frameVelocity, std::min(1.f, dt * 10.f));
        _lastContentPosition = now;
        return;
    }
    if (!_inertia || _velocity == Vector2{}) return;
    // Raising the rate to dt makes the decay independent of frame rate: at 0.135 a speed of 1000
    // falls to 135 after one second, however many frames that took. The decay alone would approach
    // zero without reaching it, hence the cut-off below 1 unit per second.
    _velocity *= std::pow(_decelerationRate, dt);
    if (_velocity.Magnitude() < 1.f) {
        _velocity = {};
        return;
    }
    Vector2 move = _velocity * dt;
    Vector2 offset = ClampOffset(move);
    // Hitting an edge stops the coast along that axis.
    if (offset.x != 0.f) _velocity.x = 0.f;
    if (offset.y != 0.f) _velocity.y = 0.f;
    MoveContent(move + offset);
}

}  // namespace engine
