#pragma once
// RgbaImage: pixels in memory, four bytes each (red, green, blue, alpha), rows from the top.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Color32.h"

namespace Engine {

struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels; // width * height * 4 bytes

    // The pixel at column x, row y (from the top); both must be in range.
    Color32 At(int x, int y) const {
        const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
    }
};

} // namespace Engine
