#pragma once
// Plane: the points x with Dot(normal, x) + distance == 0.

#include "engine/core/Vector3.h"

namespace Engine {

struct Plane {
    Vector3 normal;
    float distance = 0;
};

} // namespace Engine
