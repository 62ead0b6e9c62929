#pragma once
// PixelRect: a rectangle of whole pixels on a texture or the drawing surface, from the top-left
// corner, +Y down.

#include <algorithm>

namespace Engine {

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr bool operator==(const PixelRect&) const = default;

    constexpr bool Empty() const { return width <= 0 || height <= 0; }
    constexpr long long Area() const { return Empty() ? 0 : static_cast<long long>(width) * height; }
    constexpr bool Contains(const PixelRect& other) const {
        return other.x >= x && other.y >= y && other.x + other.width <= x + width && other.y + other.height <= y + height;
    }
    // The pixels in both (empty when none).
    static constexpr PixelRect Intersection(const PixelRect& a, const PixelRect& b) {
        const int left = std::max(a.x, b.x);
        const int top = std::max(a.y, b.y);
        const int right = std::min(a.x + a.width, b.x + b.width);
        const int bottom = std::min(a.y + a.height, b.y + b.height);
        return right > left && bottom > top ? PixelRect{left, top, right - left, bottom - top} : PixelRect{};
    }
    // The smallest rectangle holding both (an empty one adds nothing).
    static constexpr PixelRect Bounding(const PixelRect& a, const PixelRect& b) {
        if (a.Empty()) {
            return b;
        }
        if (b.Empty()) {
            return a;
        }
        const int left = std::min(a.x, b.x);
        const int top = std::min(a.y, b.y);
        return {left, top, std::max(a.x + a.width, b.x + b.width) - left, std::max(a.y + a.height, b.y + b.height) - top};
    }
};

} // namespace Engine
