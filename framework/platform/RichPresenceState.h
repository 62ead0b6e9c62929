#pragma once
// RichPresenceState: whether others may join the player's session.

#include <cstdint>

namespace Korvo {

enum class RichPresenceState : std::int32_t {
    NotJoinable = 0,
    Joinable = 1,
};

} // namespace Korvo
