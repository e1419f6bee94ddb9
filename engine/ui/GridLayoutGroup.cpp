/*
 * Derives a column count from the constraint or the available width, then places each child in its
 * cell. SetLayout sizes the whole block first, so the alignment moves the block and not single
 * rows.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(GridLayoutGroup);

int GridLayoutGroup::ColumnCount() const {
    int n = int(LayoutChildren().size());
    int count = std::max(1, _constraintCount);
    switch (_constraint) {
        case GridConstraint::FixedColumnCount:
            return count;
        case GridConstraint::FixedRowCount:
            // Rounds up: 7 children in 3 rows need 3 columns.
            return std::max(1, (n + count - 1) / count);
        case GridConstraint::Flexible:
            break;
    }
    float width = InnerRect().width;
    // The last column needs no gap after it, so one spacing is added to the width: 320 with cells
    // of 100 and gaps of 10 gives 330 / 110 = 3. The small extra keeps an exact fit from rounding
    // down.
    return std::max(1, int(std::floor((width + _spacing.x + 0.001f) / (_cellSize.x + _spacing.x))));
}

void GridLayoutGroup::SetLayout() {
    auto children = LayoutChildren();
    if (children.empty()) return;
    int n = int(children.size());
    // Capped at the child count so empty columns do not widen the block and shift its alignment.
    int columns = std::min(ColumnCount(), n);
    int rows = (n + columns - 1) / columns;
    Vector2 block{columns * _cellSize.x + (columns - 1) * _spacing.x,
                  rows * _cellSize.y + (rows - 1) * _spacing.y};
    Rect inner = InnerRect();
    Vector2 align = AnchorFraction(_childAlignment);
    float left = inner.x + (inner.width - block.x) * align.x;
    float top = inner.y + block.y + (inner.height - block.y) * align.y;
    for (int i = 0; i < n; ++i) {
        int column = i % columns, row = i / columns;
        float x = left + column * (_cellSize.x + _spacing.x);
        float y = top - (row + 1) * _cellSize.y - row * _spacing.y;
        children[size_t(i)]->SetRectInParent({x, y, _cellSize.x, _cellSize.y});
    }
}

}  // namespace engine
