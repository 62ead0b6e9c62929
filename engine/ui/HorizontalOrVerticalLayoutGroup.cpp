/*
 * Lays children in one line, with the same code serving both directions: sizes and positions are
 * worked out as "along" and "across" values, and turned back into x and y only when a size or
 * offset is built. Arrange first adds up the line's length to find where alignment starts it, then
 * walks the children again to place them. The setters only store values and mark the layout dirty
 * for the base class.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace Engine {

void HorizontalOrVerticalLayoutGroup::SetSpacing(float value) {
    spacing = value;
    SetLayoutDirty();
}

void HorizontalOrVerticalLayoutGroup::SetChildControl(bool width, bool height) {
    childControlWidth = width;
    childControlHeight = height;
    SetLayoutDirty();
}

void HorizontalOrVerticalLayoutGroup::SetChildForceExpand(bool width, bool height) {
    childForceExpandWidth = width;
    childForceExpandHeight = height;
    SetLayoutDirty();
}

void HorizontalOrVerticalLayoutGroup::Arrange(const std::vector<RectTransform*>& children, const Rect& rect) {
    // The number of children is a divisor below.
    if (children.empty()) {
        return;
    }
    const auto count = static_cast<float>(children.size());
    // Along: the axis the children follow one another on; across: the other.
    const float alongSpace = vertical ? rect.height - padding.Vertical() : rect.width - padding.Horizontal();
    const float acrossSpace = vertical ? rect.width - padding.Horizontal() : rect.height - padding.Vertical();
    // Control and force expand must both be set for an axis; either alone leaves the child's own
    // size there.
    const bool shareAlong = vertical ? childControlHeight && childForceExpandHeight : childControlWidth && childForceExpandWidth;
    const bool fillAcross = vertical ? childControlWidth && childForceExpandWidth : childControlHeight && childForceExpandHeight;
    // Three children in 320 with a spacing of 10 get (320 - 20) / 3 = 100 each. The line then
    // fills the space, so alignment along it has no effect.
    const float shared = (alongSpace - spacing * (count - 1)) / count;

    auto sizeOf = [&](const RectTransform& child) {
        const Vector2 own = child.GetRect().Size();
        const float along = shareAlong ? shared : (vertical ? own.y : own.x);
        const float across = fillAcross ? acrossSpace : (vertical ? own.x : own.y);
        return vertical ? Vector2{across, along} : Vector2{along, across};
    };
    float total = spacing * (count - 1);
    for (const RectTransform* child : children) {
        const Vector2 size = sizeOf(*child);
        total += vertical ? size.y : size.x;
    }
    const Vector2 alignment = AlignmentFractions();
    const float alongFraction = vertical ? alignment.y : alignment.x;
    const float acrossFraction = vertical ? alignment.x : alignment.y;
    float position = (vertical ? padding.top : padding.left) + (alongSpace - total) * alongFraction;
    for (RectTransform* child : children) {
        // The size is read before Place changes this child, so it matches the one counted in the
        // total.
        const Vector2 size = sizeOf(*child);
        const float along = vertical ? size.y : size.x;
        const float across = vertical ? size.x : size.y;
        const float acrossOffset = (vertical ? padding.left : padding.top) + (acrossSpace - across) * acrossFraction;
        Place(*child, vertical ? Vector2{acrossOffset, position} : Vector2{position, acrossOffset}, size);
        position += along + spacing;
    }
}

} // namespace Engine
