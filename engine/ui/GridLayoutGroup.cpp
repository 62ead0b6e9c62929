/*
 * Turns a flat list of children into equal cells in three steps: settle the column and row counts,
 * measure the block of cells in use, then place each child by its index. The setters only store a
 * value and mark the layout dirty; the base class later calls Arrange with the active children.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void GridLayoutGroup::SetCellSize(Vector2 value) {
    cellSize = value;
    SetLayoutDirty();
}

void GridLayoutGroup::SetSpacing(Vector2 value) {
    spacing = value;
    SetLayoutDirty();
}

void GridLayoutGroup::SetStartAxis(Axis value) {
    startAxis = value;
    SetLayoutDirty();
}

void GridLayoutGroup::SetConstraint(Constraint value) {
    constraint = value;
    SetLayoutDirty();
}

void GridLayoutGroup::SetConstraintCount(int value) {
    // Arrange divides by this count, so it must not fall to 0.
    constraintCount = std::max(1, value);
    SetLayoutDirty();
}

void GridLayoutGroup::Arrange(const std::vector<RectTransform*>& children, const Rect& rect) {
    const int count = static_cast<int>(children.size());
    // With no children a derived row or column count would be 0, and is divided by below.
    if (count == 0) {
        return;
    }
    // How many cells fit along an axis of `length` (at least one).
    auto fitting = [](float length, float cell, float gap) {
        // n cells need n * cell + (n - 1) * gap, so one gap is added to the length before
        // dividing. A length of 320 with cells of 100 and gaps of 10 gives 330 / 110 = 3; the
        // 0.001 keeps rounding from making that 2.
        const float step = cell + gap;
        return step > 0 ? std::max(1, static_cast<int>(std::floor((length + gap + 0.001f) / step))) : 1;
    };
    int columns = 1;
    int rows = 1;
    if (constraint == Constraint::FixedColumnCount) {
        columns = constraintCount;
        // Division rounded up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
        rows = (count + columns - 1) / columns;
    } else if (constraint == Constraint::FixedRowCount) {
        rows = constraintCount;
        columns = (count + rows - 1) / rows;
    } else if (startAxis == Axis::Horizontal) {
        columns = fitting(rect.width - padding.Horizontal(), cellSize.x, spacing.x);
        rows = (count + columns - 1) / columns;
    } else {
        rows = fitting(rect.height - padding.Vertical(), cellSize.y, spacing.y);
        columns = (count + rows - 1) / rows;
    }
    // The cells actually used along each axis.
    const int usedColumns = startAxis == Axis::Horizontal ? std::min(columns, count) : (count + rows - 1) / rows;
    const int usedRows = startAxis == Axis::Horizontal ? (count + columns - 1) / columns : std::min(rows, count);
    const Vector2 block{static_cast<float>(usedColumns) * cellSize.x + static_cast<float>(usedColumns - 1) * spacing.x,
                        static_cast<float>(usedRows) * cellSize.y + static_cast<float>(usedRows - 1) * spacing.y};
    const Vector2 alignment = AlignmentFractions();
    // The block moves as a whole, so an incomplete last line stays at its start side. A block
    // larger than the space makes the remainder negative, and centring then overflows both sides
    // equally.
    const Vector2 start{padding.left + (rect.width - padding.Horizontal() - block.x) * alignment.x,
                        padding.top + (rect.height - padding.Vertical() - block.y) * alignment.y};
    for (int i = 0; i < count; ++i) {
        // Child 5 goes to column 2, row 1 with 3 columns filled by rows, and to column 1, row 2
        // with 3 rows filled by columns.
        const int column = startAxis == Axis::Horizontal ? i % columns : i / rows;
        const int row = startAxis == Axis::Horizontal ? i / columns : i % rows;
        Place(*children[static_cast<std::size_t>(i)],
              {start.x + static_cast<float>(column) * (cellSize.x + spacing.x), start.y + static_cast<float>(row) * (cellSize.y + spacing.y)},
              cellSize);
    }
}

} // namespace Engine
