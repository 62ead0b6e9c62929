#pragma once
// UvRect: texture coordinates of a rectangle, 0 to 1 across the texture: (u0, v0) at its top-left
// corner, (u1, v1) at its bottom-right, v growing downwards from the first row.

namespace Engine {

struct UvRect {
    float u0 = 0;
    float v0 = 0;
    float u1 = 1;
    float v1 = 1;

    constexpr bool operator==(const UvRect&) const = default;
};

} // namespace Engine
