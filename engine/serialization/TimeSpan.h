#pragma once
// TimeSpan: a signed duration in 100-nanosecond ticks.

#include <cstdint>

namespace Engine::Serialization {

struct TimeSpan {
    std::int64_t ticks = 0;

    bool operator==(const TimeSpan&) const = default;
};

} // namespace Engine::Serialization
