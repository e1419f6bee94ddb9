/*
 * Places active children in a row or column inside the padded rect. SetLayout first gives each
 * child a slot along the main axis, then walks the slots with a cursor and hands every child its
 * final rect through SetRectInParent. One body serves both directions by working on a main and a
 * cross axis. A size that is not controlled is read from the child and written back as it was, so
 * running the pass again settles on the same layout.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    for (auto* child : transform().Children())
        if (child->gameObject().ActiveSelf())
            if (auto* rt = child->gameObject().GetComponent<RectTransform>()) out.push_back(rt);
    return out;
}

// The origin is the lower-left corner, so Left and Bottom move it while both paddings of an axis
// shrink the size: {-100, -50, 200, 100} with 10 on every side gives {-90, -40, 180, 80}.
Rect LayoutGroup::InnerRect() const {
    auto* rt = gameObject().GetComponent<RectTransform>();
    Rect r = rt ? rt->GetRect() : Rect{};
    return {r.x + float(_padding.Left), r.y + float(_padding.Bottom),
            r.width - float(_padding.Left + _padding.Right),
            r.height - float(_padding.Top + _padding.Bottom)};
}

namespace {

// One axis of a row or column: 0 is x, 1 is y. Along y the children run from the top down.
struct Axis {
    int index;
    float Of(Vector2 v) const { return index == 0 ? v.x : v.y; }
};

void Set(Vector2& v, int axis, float value) {
    (axis == 0 ? v.x : v.y) = value;
}

}  // namespace

void HorizontalOrVerticalLayoutGroup::SetLayout() {
    auto children = LayoutChildren();
    if (children.empty()) return;
    Rect inner = InnerRect();
    Axis main{_vertical ? 1 : 0};
    Axis cross{_vertical ? 0 : 1};
    bool control[2] = {_childControlWidth, _childControlHeight};
    bool expandMain = _vertical ? _childForceExpandHeight : _childForceExpandWidth;
    Vector2 align = AnchorFraction(_childAlignment);
    float n = float(children.size());
    float innerMain = main.Of(RectSize(inner));
    float innerCross = cross.Of(RectSize(inner));
    // Gaps lie only between children, hence n - 1: 320 units, spacing 10 and three children give
    // (320 - 20) / 3 = 100 each.
    float share = (innerMain - _spacing * (n - 1.f)) / n;

    std::vector<float> slots;
    float used = 0.f;
    for (auto* c : children) {
        float own = main.Of(RectSize(c->GetRect()));
        float slot = control[main.index] || expandMain ? share : own;
        slots.push_back(slot);
        used += slot;
    }
    used += _spacing * (n - 1.f);
    // Free space along the main axis goes before the row by the alignment; a column starts at the top.
    float mainAlign = main.index == 0 ? align.x : 1.f - align.y;
    float cursor = (innerMain - used) * mainAlign;

    for (size_t i = 0; i < children.size(); ++i) {
        RectTransform* c = children[i];
        Vector2 own = RectSize(c->GetRect());
        float sizeMain = control[main.index] ? slots[i] : main.Of(own);
        float sizeCross = control[cross.index] ? innerCross : cross.Of(own);
        // A force-expanded child that is not controlled keeps its own size and is aligned within
        // its slot: 60 units in a slot of 100, centred, start 20 in.
        float inSlot = (slots[i] - sizeMain) * mainAlign;
        float crossAlign = cross.index == 0 ? align.x : align.y;
        float crossPos = (innerCross - sizeCross) * crossAlign;

        Vector2 size, pos;
        Set(size, main.index, sizeMain);
        Set(size, cross.index, sizeCross);
        // In a column with inner.y -100 and height 200, a 50-unit child at mainStart 0 gets y =
        // -100 + 200 - 0 - 50 = 50, so its top edge meets the inner top at 100.
        float mainStart = cursor + inSlot;
        // Along y, mainStart counts down from the top.
        Set(pos, main.index,
            main.index == 0 ? inner.x + mainStart : inner.y + innerMain - mainStart - sizeMain);
        Set(pos, cross.index, cross.Of(RectMin(inner)) + crossPos);
        c->SetRectInParent({pos.x, pos.y, size.x, size.y});
        cursor += slots[i] + _spacing;
    }
}

}  // namespace engine
