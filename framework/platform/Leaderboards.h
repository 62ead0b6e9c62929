#pragma once
// Leaderboards: scores posted to and read from the platform's game service.
// Scaffolding: until the game service exists, leaderboards and their screens are reported as
// unsupported and never available, as they are while no local user is authenticated.

#include <string>

#include "framework/platform/PlatformSystem.h"

namespace Korvo {

class Leaderboards : public PlatformSystem::Module {
public:
    bool AreLeaderboardsSupported() const { return false; }
    bool IsLeaderboardsUISupported() const { return false; }
    // Whether the game service's local user is authenticated; the account is not consulted.
    bool AreLeaderboardsAvailableForPlayer(const std::string& /*platformAccountId*/) const { return false; }
};

} // namespace Korvo
