#pragma once
// Ray: a half-line from `origin` along the unit vector `direction`.

#include "engine/core/Vector3.h"

namespace Engine {

struct Ray {
    Vector3 origin;
    Vector3 direction;

    constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

} // namespace Engine
