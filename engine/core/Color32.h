#pragma once
// Color32: a colour of four bytes, red, green, blue and alpha.

#include <cstdint>

namespace Engine {

struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Color32&) const = default;
};

} // namespace Engine
