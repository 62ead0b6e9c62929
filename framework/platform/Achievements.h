#pragma once
// Achievements: the player's achievements on the platform's game service, which this module
// also signs the player in to.
// Scaffolding: until the game service exists, achievements and their screen are reported as
// unsupported and never available, as they are while no local user is authenticated.

#include <string>

#include "framework/platform/PlatformSystem.h"

namespace Korvo {

class Achievements : public PlatformSystem::Module {
public:
    bool AreAchievementsSupported() const { return false; }
    bool IsAchievementsUISupported() const { return false; }
    // Whether the game service's local user is authenticated; the account is not consulted.
    bool AreAchievementsAvailableForPlayer(const std::string& /*platformAccountId*/) const { return false; }
};

} // namespace Korvo
