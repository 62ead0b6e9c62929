/*
 * Decides when a group needs a layout pass and gives the derived class what it needs for one.
 * LateUpdate compares the rect's size and the active child count with those of the last pass;
 * CalculateLayout gathers the children, hands them to Arrange, and records the new values. Arrange
 * in turn uses AlignmentFractions and Place.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneChanges.h"

namespace Engine {

void LayoutGroup::SetPadding(RectOffset value) {
    padding = value;
    dirty = true;
}

void LayoutGroup::SetChildAlignment(TextAnchor value) {
    childAlignment = value;
    dirty = true;
}

void LayoutGroup::OnEnable() { dirty = true; }

void LayoutGroup::LateUpdate() {
    // The rect and the children's activity can only have changed with a change to the scene.
    const std::uint64_t changes = SceneChanges::Count();
    if (!dirty && changes == checkedAt) {
        return;
    }
    // Stored before the layout, so a scene change made by the pass itself is looked at on the next
    // frame.
    checkedAt = changes;
    auto* rect = dynamic_cast<RectTransform*>(&GetTransform());
    if (!rect) {
        return;
    }
    const Vector2 size = rect->GetRect().Size();
    std::size_t active = 0;
    for (int i = 0; i < GetTransform().ChildCount(); ++i) {
        active += GetTransform().GetChild(i).GetGameObject().ActiveSelf() ? 1 : 0;
    }
    if (dirty || size != lastSize || active != lastChildCount) {
        CalculateLayout();
    }
}

void LayoutGroup::CalculateLayout() {
    auto* rect = dynamic_cast<RectTransform*>(&GetTransform());
    if (!rect) {
        return;
    }
    children.clear();
    for (int i = 0; i < GetTransform().ChildCount(); ++i) {
        Transform& child = GetTransform().GetChild(i);
        // Children left out here take no slot, so the others close up without a gap.
        if (auto* childRect = dynamic_cast<RectTransform*>(&child); childRect && child.GetGameObject().ActiveSelf()) {
            children.push_back(childRect);
        }
    }
    const Rect own = rect->GetRect();
    Arrange(children, own);
    lastSize = own.Size();
    lastChildCount = children.size();
    dirty = false;
}

void LayoutGroup::Place(RectTransform& child, Vector2 offset, Vector2 size) {
    // With both anchors on one point the size delta is the child's actual size. The pivot is the
    // centre and anchored y points up, so offset (10, 20) with size (100, 50) becomes position
    // (60, -45).
    child.SetAnchorMin({0, 1});
    child.SetAnchorMax({0, 1});
    child.SetPivot({0.5f, 0.5f});
    child.SetSizeDelta(size);
    child.SetAnchoredPosition({offset.x + size.x * 0.5f, -(offset.y + size.y * 0.5f)});
}

Vector2 LayoutGroup::AlignmentFractions() const {
    // Relies on TextAnchor's declaration order, three to a row: MiddleRight is 5, giving x = 2 *
    // 0.5 = 1 and y = 1 * 0.5 = 0.5.
    const auto index = static_cast<int>(childAlignment);
    return {static_cast<float>(index % 3) * 0.5f, static_cast<float>(index / 3) * 0.5f};
}

} // namespace Engine
