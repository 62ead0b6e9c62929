#pragma once
// RefreshRate: a display's refresh rate in hertz as the ratio numerator / denominator.

#include <cstdint>

namespace Korvo {

struct RefreshRate {
    std::uint32_t numerator = 0;
    std::uint32_t denominator = 1;

    // The rate in hertz; 0 for a zero denominator.
    double Value() const { return denominator == 0 ? 0.0 : static_cast<double>(numerator) / denominator; }

    bool operator==(const RefreshRate&) const = default;
};

} // namespace Korvo
