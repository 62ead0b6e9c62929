#pragma once
// RectTransform: the transform of a UI object, a rectangle laid out inside its parent's
// rectangle. The anchors (fractions of the parent's rect, min and max corners) say which part of
// the parent the rectangle follows; sizeDelta is the rect's size beyond the anchors' span; the
// pivot (a fraction of the rect) is the point that anchoredPosition places, relative to the
// anchors' reference point (the point between the anchor corners at the pivot's fractions).
//
// The anchored position is what the transform keeps; the x and y of its local position follow
// from it and the parent's rect. They are brought up to date whenever a layout property is set,
// the rect is read through GetWorldCorners, or a canvas draws the object; setting the local or
// world position sets the anchored position to match. A parent without a RectTransform counts as
// an empty rect at its origin. Objects get one through GameObject::CreateUI.

#include <array>

#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace Engine {

// An axis-aligned rectangle of floats: its minimum corner and its size, +Y up.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {x + width, y + height}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Whether the point lies inside or on the edges.
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }

    constexpr bool operator==(const Rect&) const = default;
};

class RectTransform final : public Transform {
public:
    Vector2 AnchorMin() const { return anchorMin; }
    void SetAnchorMin(Vector2 value);
    Vector2 AnchorMax() const { return anchorMax; }
    void SetAnchorMax(Vector2 value);
    Vector2 Pivot() const { return pivot; }
    void SetPivot(Vector2 value);
    Vector2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vector2 value);
    Vector2 AnchoredPosition() const { return anchoredPosition; }
    void SetAnchoredPosition(Vector2 value);

    // The rectangle in this transform's local space (the pivot at the origin).
    Rect GetRect() const;
    // The rect's corners in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetWorldCorners();

    // For layout walks from the top down: the rect for a parent whose rect is `parentRect`, with
    // the local position brought in line with it.
    Rect UpdateLayout(const Rect& parentRect);

private:
    void LocalPositionChanged() override;
    // The rect of the parent, or an empty rect when the parent has no RectTransform (or none).
    Rect ParentRect() const;
    Rect RectWithin(const Rect& parentRect) const;
    Vector2 AnchorReference(const Rect& parentRect) const;
    void Refresh();

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100.0f, 100.0f};
    Vector2 anchoredPosition{};
};

} // namespace Engine
