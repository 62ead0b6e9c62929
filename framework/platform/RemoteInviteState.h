#pragma once
// RemoteInviteState: where the player stands with an invitation to another player's session.

#include <cstdint>

namespace Korvo {

enum class RemoteInviteState : std::int32_t {
    NoInvitePending = 0,
    NewInvitePending = 1,
    JoiningInvite = 2,
};

} // namespace Korvo
