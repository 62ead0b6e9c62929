#include "engine/core/Vector2.h"

#include <cmath>

namespace Engine {

float Vector2::Magnitude() const { return std::sqrt(SqrMagnitude()); }

Vector2 Vector2::Normalized() const {
    float magnitude = Magnitude();
    return magnitude > Mathf::Epsilon ? *this / magnitude : Zero();
}

float Vector2::Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }

} // namespace Engine
