#pragma once
// Bounds: an axis-aligned box, as its centre and its extents (half its size on each axis).

#include "engine/core/Vector3.h"

namespace Engine {

struct Bounds {
    Vector3 center{};
    Vector3 extents{};

    static constexpr Bounds FromMinMax(Vector3 min, Vector3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }

    constexpr Vector3 Min() const { return center - extents; }
    constexpr Vector3 Max() const { return center + extents; }
    constexpr Vector3 Size() const { return extents * 2.0f; }

    // Grows the box just enough to hold `point`.
    constexpr void Encapsulate(Vector3 point) { *this = FromMinMax(Vector3::Min(Min(), point), Vector3::Max(Max(), point)); }
    constexpr bool Contains(Vector3 p) const {
        const Vector3 lo = Min();
        const Vector3 hi = Max();
        return p.x >= lo.x && p.y >= lo.y && p.z >= lo.z && p.x <= hi.x && p.y <= hi.y && p.z <= hi.z;
    }

    constexpr bool operator==(const Bounds&) const = default;
};

} // namespace Engine
