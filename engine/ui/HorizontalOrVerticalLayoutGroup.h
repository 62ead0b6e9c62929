#pragma once
// HorizontalOrVerticalLayoutGroup: places its children one after another along one axis,
// `spacing` apart. Along that axis a child keeps its own size, or, with childControl and
// childForceExpand for the axis, the children share the space equally. Across it a child keeps its
// size, or fills the space with childControl and childForceExpand for that axis. The row (or
// column) is aligned in the space left over by childAlignment. HorizontalLayoutGroup and
// VerticalLayoutGroup choose the axis.

#include "engine/ui/LayoutGroup.h"

namespace Engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return spacing; }
    void SetSpacing(float value);
    void SetChildControl(bool width, bool height);
    void SetChildForceExpand(bool width, bool height);

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical(vertical) {}
    void Arrange(const std::vector<RectTransform*>& children, const Rect& rect) override;

private:
    friend void RegisterEngineTypes(TypeRegistry& registry);

    bool vertical;
    float spacing = 0;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
};

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

} // namespace Engine
