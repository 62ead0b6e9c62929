#pragma once
// VSyncRate: the number of vertical blanks a frame waits for (0: no vertical sync).

#include <cstdint>

namespace Korvo::Quality {

enum class VSyncRate : std::int32_t {
    DontSyncUnrestricted = 0,
    EveryVBlank = 1,
    Every2ndVBlank = 2,
};

} // namespace Korvo::Quality
