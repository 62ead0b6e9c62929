#include "engine/core/RectTransform.h"

#include <vector>

namespace Engine {

void RectTransform::SetAnchorMin(Vector2 value) {
    SceneChanges::Set(anchorMin, value);
    Refresh();
}

void RectTransform::SetAnchorMax(Vector2 value) {
    SceneChanges::Set(anchorMax, value);
    Refresh();
}

void RectTransform::SetPivot(Vector2 value) {
    SceneChanges::Set(pivot, value);
    Refresh();
}

void RectTransform::SetSizeDelta(Vector2 value) {
    SceneChanges::Set(sizeDelta, value);
    Refresh();
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    SceneChanges::Set(anchoredPosition, value);
    Refresh();
}

Rect RectTransform::ParentRect() const {
    const auto* parent = dynamic_cast<const RectTransform*>(Parent());
    return parent ? parent->GetRect() : Rect{};
}

Rect RectTransform::RectWithin(const Rect& parentRect) const {
    const Vector2 size = Vector2::Scale(parentRect.Size(), anchorMax - anchorMin) + sizeDelta;
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference(const Rect& parentRect) const {
    const Vector2 fraction = anchorMin + Vector2::Scale(anchorMax - anchorMin, pivot);
    return parentRect.Min() + Vector2::Scale(parentRect.Size(), fraction);
}

Rect RectTransform::GetRect() const { return RectWithin(ParentRect()); }

Rect RectTransform::UpdateLayout(const Rect& parentRect) {
    const Vector2 position = AnchorReference(parentRect) + anchoredPosition;
    localPosition.x = position.x;
    localPosition.y = position.y;
    return RectWithin(parentRect);
}

void RectTransform::Refresh() { UpdateLayout(ParentRect()); }

std::array<Vector3, 4> RectTransform::GetWorldCorners() {
    // The ancestors' local positions depend on their own parents' rects: refresh from the top.
    std::vector<RectTransform*> chain;
    for (Transform* t = this; t; t = t->Parent()) {
        if (auto* r = dynamic_cast<RectTransform*>(t)) {
            chain.push_back(r);
        }
    }
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        (*it)->Refresh();
    }
    const Rect rect = GetRect();
    const Matrix4x4 toWorld = LocalToWorldMatrix();
    return {toWorld.MultiplyPoint3x4({rect.x, rect.y, 0}),
            toWorld.MultiplyPoint3x4({rect.x, rect.y + rect.height, 0}),
            toWorld.MultiplyPoint3x4({rect.x + rect.width, rect.y + rect.height, 0}),
            toWorld.MultiplyPoint3x4({rect.x + rect.width, rect.y, 0})};
}

void RectTransform::LocalPositionChanged() {
    SceneChanges::Set(anchoredPosition, Vector2{localPosition.x, localPosition.y} - AnchorReference(ParentRect()));
}

} // namespace Engine
