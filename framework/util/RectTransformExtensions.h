#pragma once
// Conveniences for rectangle transforms.

#include <array>

#include "engine/core/RectTransform.h"

namespace Korvo::RectTransformExtensions {

// Stretches the rectangle over its parent: anchors (0, 0) to (1, 1), zero offsets.
void ResetRectTransform(Engine::RectTransform& rectTransform);

// The four corners in world space: bottom-left, top-left, top-right, bottom-right.
std::array<Engine::Vector3, 4> GetWorldCorners(Engine::RectTransform& rectTransform);

// Width |corner 0.x − corner 3.x| and height |corner 0.y − corner 1.y| of the world corners.
Engine::Vector2 GetWorldSize(Engine::RectTransform& rectTransform);

} // namespace Korvo::RectTransformExtensions
