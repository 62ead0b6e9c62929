#pragma once
// ScreenResolution: a display mode: size in pixels and refresh rate.

#include <cstdint>

#include "framework/platform/RefreshRate.h"

namespace Korvo {

struct ScreenResolution {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    RefreshRate refreshRateRatio;

    bool operator==(const ScreenResolution&) const = default;
};

} // namespace Korvo
