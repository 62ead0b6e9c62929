#pragma once
// SerialisableVector2Int: a stored Engine::Vector2Int, converting implicitly to and from it.
// Equal when both components are equal; its hash is the hash of x + y.

#include <cstdint>
#include <functional>

#include "engine/core/Vector2Int.h"

namespace Korvo {

struct SerialisableVector2Int {
    std::int32_t x = 0;
    std::int32_t y = 0;

    constexpr SerialisableVector2Int() = default;
    constexpr SerialisableVector2Int(std::int32_t x, std::int32_t y) : x(x), y(y) {}
    constexpr SerialisableVector2Int(Engine::Vector2Int v) : x(v.x), y(v.y) {}
    constexpr operator Engine::Vector2Int() const { return {x, y}; }

    constexpr bool operator==(const SerialisableVector2Int&) const = default;
};

} // namespace Korvo

template <>
struct std::hash<Korvo::SerialisableVector2Int> {
    std::size_t operator()(const Korvo::SerialisableVector2Int& v) const noexcept {
        // x + y wrapping on overflow.
        const auto sum = static_cast<std::int32_t>(static_cast<std::uint32_t>(v.x) + static_cast<std::uint32_t>(v.y));
        return std::hash<std::int32_t>{}(sum);
    }
};
