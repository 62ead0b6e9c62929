#pragma once
// DateTime: an instant as the stream stores it, 100-nanosecond ticks since 0001-01-01 00:00:00
// and the kind of clock they were read from.

#include <cstdint>

namespace Engine::Serialization {

enum class DateTimeKind : std::uint8_t {
    Unspecified = 0,
    Utc = 1,
    Local = 2,
};

struct DateTime {
    // Ticks at 9999-12-31 23:59:59.9999999, the last instant a DateTime holds.
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;

    std::int64_t ticks = 0; // 0 to MaxTicks
    DateTimeKind kind = DateTimeKind::Unspecified;

    bool operator==(const DateTime&) const = default;
};

} // namespace Engine::Serialization
