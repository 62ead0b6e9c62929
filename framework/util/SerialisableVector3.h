#pragma once
// SerialisableVector3: a stored Engine::Vector3, converting implicitly to and from it.

#include <string>

#include "engine/core/Vector3.h"
#include "framework/util/SerialisableText.h"

namespace Korvo {

struct SerialisableVector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr SerialisableVector3() = default;
    constexpr SerialisableVector3(float x, float y, float z) : x(x), y(y), z(z) {}
    constexpr SerialisableVector3(Engine::Vector3 v) : x(v.x), y(v.y), z(v.z) {}
    constexpr operator Engine::Vector3() const { return {x, y, z}; }

    // "x, y, z".
    std::string ToString() const { return Detail::SerialisableText({x, y, z}); }
};

} // namespace Korvo
