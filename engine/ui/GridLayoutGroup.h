#pragma once
// GridLayoutGroup: places its children in a grid of equal cells, filling rows first (startAxis
// Horizontal) or columns first (Vertical). The number of columns (rows, for Vertical) is what
// fits the rect after padding, unless a constraint fixes the column or row count; the block of
// cells is aligned in the space left over by childAlignment.

#include "engine/ui/LayoutGroup.h"

namespace Engine {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 CellSize() const { return cellSize; }
    void SetCellSize(Vector2 value);
    Vector2 Spacing() const { return spacing; }
    void SetSpacing(Vector2 value);
    Axis StartAxis() const { return startAxis; }
    void SetStartAxis(Axis value);
    Constraint GetConstraint() const { return constraint; }
    void SetConstraint(Constraint value);
    // At least 1.
    int ConstraintCount() const { return constraintCount; }
    void SetConstraintCount(int value);

protected:
    void Arrange(const std::vector<RectTransform*>& children, const Rect& rect) override;

private:
    friend void RegisterEngineTypes(TypeRegistry& registry);

    Vector2 cellSize{100, 100};
    Vector2 spacing{};
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;
};

} // namespace Engine
