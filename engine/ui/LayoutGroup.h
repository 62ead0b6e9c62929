#pragma once
// LayoutGroup: the base of the components that place the children of their RectTransform.
// A group lays its active children out again in LateUpdate when its rect's size, the number of
// its active children or one of its settings has changed (SetLayoutDirty), or at once through
// CalculateLayout. Children are placed by their anchors at the group's top-left corner, so
// whatever their anchors were, a laid-out child has anchors and pivot set by the group.

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/RectTransform.h"

namespace Engine {

class TypeRegistry;

struct RectOffset {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    float Horizontal() const { return left + right; }
    float Vertical() const { return top + bottom; }
};

// Where children sit in the space left over: rows top to bottom, columns left to right.
enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

class LayoutGroup : public Behaviour {
public:
    RectOffset Padding() const { return padding; }
    void SetPadding(RectOffset value);
    TextAnchor ChildAlignment() const { return childAlignment; }
    void SetChildAlignment(TextAnchor value);

    // Asks for a layout pass before the next frame is drawn.
    void SetLayoutDirty() { dirty = true; }
    // Lays the children out now.
    void CalculateLayout();

protected:
    void OnEnable() override;
    void LateUpdate() override;

    // Places `children` (the active ones, in order) inside `rect` (the group's own rect).
    virtual void Arrange(const std::vector<RectTransform*>& children, const Rect& rect) = 0;

    // Puts `child` with its top-left corner at `offset` from the group rect's top-left corner
    // (x right, y down) and the size `size`.
    static void Place(RectTransform& child, Vector2 offset, Vector2 size);
    // The fractions (0 to 1) of the left-over space before the children: x from the left, y from the top.
    Vector2 AlignmentFractions() const;

    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

private:
    friend void RegisterEngineTypes(TypeRegistry& registry);

    std::vector<RectTransform*> children; // reused by each pass
    Vector2 lastSize{-1, -1};
    std::size_t lastChildCount = 0;
    std::uint64_t checkedAt = 0; // SceneChanges' count when the rect was last looked at
    bool dirty = true;
};

} // namespace Engine
