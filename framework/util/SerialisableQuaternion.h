#pragma once
// SerialisableQuaternion: a stored Engine::Quaternion, converting implicitly to and from it.
// Like any plain record it starts all zero, not as the identity rotation.

#include <string>

#include "engine/core/Quaternion.h"
#include "framework/util/SerialisableText.h"

namespace Korvo {

struct SerialisableQuaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    constexpr SerialisableQuaternion() = default;
    constexpr SerialisableQuaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
    constexpr SerialisableQuaternion(Engine::Quaternion q) : x(q.x), y(q.y), z(q.z), w(q.w) {}
    constexpr operator Engine::Quaternion() const { return {x, y, z, w}; }

    // "x, y, z, w".
    std::string ToString() const { return Detail::SerialisableText({x, y, z, w}); }
};

} // namespace Korvo
