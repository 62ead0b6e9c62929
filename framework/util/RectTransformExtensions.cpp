#include "framework/util/RectTransformExtensions.h"

#include <cmath>

namespace Korvo::RectTransformExtensions {

void ResetRectTransform(Engine::RectTransform& rectTransform) {
    rectTransform.SetAnchorMin({0.0f, 0.0f});
    rectTransform.SetAnchorMax({1.0f, 1.0f});
    rectTransform.SetSizeDelta({0.0f, 0.0f});
    rectTransform.SetAnchoredPosition({0.0f, 0.0f});
}

std::array<Engine::Vector3, 4> GetWorldCorners(Engine::RectTransform& rectTransform) {
    return rectTransform.GetWorldCorners();
}

Engine::Vector2 GetWorldSize(Engine::RectTransform& rectTransform) {
    const std::array<Engine::Vector3, 4> corners = rectTransform.GetWorldCorners();
    return {std::abs(corners[0].x - corners[3].x), std::abs(corners[0].y - corners[1].y)};
}

} // namespace Korvo::RectTransformExtensions
