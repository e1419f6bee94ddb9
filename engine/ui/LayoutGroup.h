#pragma once

#include <vector>

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// The base of components that place their children's rects. The UI system runs SetLayout whenever the
// layout may have changed, parents before children, so a nested layout sees its final rect.
class LayoutGroup : public Component {
public:
    template <class B>
    static void Reflect(B& b) {
        b.Field("_padding", &LayoutGroup::_padding);
        b.Field("_childAlignment", &LayoutGroup::_childAlignment);
    }

    RectOffset Padding() const { return _padding; }
    void SetPadding(RectOffset p) {
        _padding = p;
        RectTransform::NoteLayoutChange();
    }
    TextAnchor ChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAnchor a) {
        _childAlignment = a;
        RectTransform::NoteLayoutChange();
    }

    virtual void SetLayout() = 0;

protected:
    void OnEnable() override { RectTransform::NoteLayoutChange(); }
    void OnDisable() override { RectTransform::NoteLayoutChange(); }

    // Active children with a rect, in sibling order.
    std::vector<RectTransform*> LayoutChildren() const;
    // This rect without the padding, in this object's space.
    Rect InnerRect() const;

    RectOffset _padding;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;
};

// Children in a row or a column with spacing between them. Controlling a size makes the children fill it
// (sharing the row equally along the main axis); force-expanding spreads them over equal slots.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    template <class B>
    static void Reflect(B& b) {
        LayoutGroup::Reflect(b);
        b.Field("_spacing", &HorizontalOrVerticalLayoutGroup::_spacing);
        b.Field("_childControlWidth", &HorizontalOrVerticalLayoutGroup::_childControlWidth);
        b.Field("_childControlHeight", &HorizontalOrVerticalLayoutGroup::_childControlHeight);
        b.Field("_childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::_childForceExpandWidth);
        b.Field("_childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::_childForceExpandHeight);
    }

    float Spacing() const { return _spacing; }
    void SetSpacing(float s) {
        _spacing = s;
        RectTransform::NoteLayoutChange();
    }
    void SetChildControl(bool width, bool height) {
        _childControlWidth = width;
        _childControlHeight = height;
        RectTransform::NoteLayoutChange();
    }
    void SetChildForceExpand(bool width, bool height) {
        _childForceExpandWidth = width;
        _childForceExpandHeight = height;
        RectTransform::NoteLayoutChange();
    }

    void SetLayout() override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : _vertical(vertical) {}

    float _spacing = 0.f;
    bool _childControlWidth = false;
    bool _childControlHeight = false;
    bool _childForceExpandWidth = false;
    bool _childForceExpandHeight = false;

private:
    bool _vertical;
};

}  // namespace engine
