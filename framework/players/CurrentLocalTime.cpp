#include "framework/players/CurrentLocalTime.h"

#include <time.h>

#include <cstdint>

namespace Korvo::Players {

Engine::Serialization::DateTime CurrentLocalTime() {
    // Seconds from 0001-01-01 to 1970-01-01, and ticks per second.
    constexpr std::int64_t unixEpochSeconds = 62'135'596'800;
    constexpr std::int64_t ticksPerSecond = 10'000'000;

    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    tm local{};
    localtime_r(&now.tv_sec, &local);
    const std::int64_t seconds = static_cast<std::int64_t>(now.tv_sec) + local.tm_gmtoff + unixEpochSeconds;
    return {seconds * ticksPerSecond + now.tv_nsec / 100, Engine::Serialization::DateTimeKind::Local};
}

} // namespace Korvo::Players
