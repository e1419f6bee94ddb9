#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

// Places its children in cells of one size, row by row from the upper left; the block of cells sits in
// the rect by the child alignment.
class GridLayoutGroup : public LayoutGroup {
public:
    ENGINE_COMPONENT(GridLayoutGroup)
    template <class B>
    static void Reflect(B& b) {
        LayoutGroup::Reflect(b);
        b.Field("_cellSize", &GridLayoutGroup::_cellSize);
        b.Field("_spacing", &GridLayoutGroup::_spacing);
        b.Field("_constraint", &GridLayoutGroup::_constraint);
        b.Field("_constraintCount", &GridLayoutGroup::_constraintCount);
    }

    Vector2 CellSize() const { return _cellSize; }
    void SetCellSize(Vector2 s) {
        _cellSize = s;
        RectTransform::NoteLayoutChange();
    }
    Vector2 Spacing() const { return _spacing; }
    void SetSpacing(Vector2 s) {
        _spacing = s;
        RectTransform::NoteLayoutChange();
    }
    void SetConstraint(GridConstraint c, int count) {
        _constraint = c;
        _constraintCount = count;
        RectTransform::NoteLayoutChange();
    }
    // Columns the children fill for the current rect.
    int ColumnCount() const;

    void SetLayout() override;

private:
    Vector2 _cellSize{100.f, 100.f};
    Vector2 _spacing;
    GridConstraint _constraint = GridConstraint::Flexible;
    int _constraintCount = 2;
};

}  // namespace engine
