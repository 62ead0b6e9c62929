#pragma once
// Vector2Int: a 2D vector or grid point of 32-bit integers, +X right and +Y up.

#include <cstdint>

namespace Engine {

struct Vector2Int {
    std::int32_t x = 0;
    std::int32_t y = 0;

    constexpr bool operator==(const Vector2Int&) const = default;
};

constexpr Vector2Int operator+(Vector2Int a, Vector2Int b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vector2Int operator-(Vector2Int a, Vector2Int b) { return {a.x - b.x, a.y - b.y}; }

} // namespace Engine
