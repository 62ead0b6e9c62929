#pragma once
// SerialisableVector2: a stored Engine::Vector2, converting implicitly to and from it.

#include <string>

#include "engine/core/Vector2.h"
#include "framework/util/SerialisableText.h"

namespace Korvo {

struct SerialisableVector2 {
    float x = 0;
    float y = 0;

    constexpr SerialisableVector2() = default;
    constexpr SerialisableVector2(float x, float y) : x(x), y(y) {}
    constexpr SerialisableVector2(Engine::Vector2 v) : x(v.x), y(v.y) {}
    constexpr operator Engine::Vector2() const { return {x, y}; }

    // "x, y".
    std::string ToString() const { return Detail::SerialisableText({x, y}); }
};

} // namespace Korvo
