#pragma once
// PixelRect: a rectangle of whole pixels on a texture or the drawing surface, from the top-left
// corner, +Y down.

namespace Engine {

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr bool operator==(const PixelRect&) const = default;
};

} // namespace Engine
