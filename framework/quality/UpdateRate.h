#pragma once
// UpdateRate: a frame or fixed-step rate; the value is the rate per second (0: no limit).

#include <cstdint>

namespace Korvo::Quality {

enum class UpdateRate : std::int32_t {
    Unrestricted = 0,
    ThirtyFPS = 30,
    SixtyFPS = 60,
    NinetyFPS = 90,
    OneTwentyFPS = 120,
};

} // namespace Korvo::Quality
