#pragma once
// PlayerInfo: what the platform tells about an account: its display name. Display icons and the
// platform's account screen are not offered on this platform.

#include <functional>
#include <string>

#include "framework/platform/PlatformSystem.h"
#include "framework/players/PlatformAccountId.h"

namespace Korvo {

class PlayerInfo : public PlatformSystem::Module {
public:
    using DisplayNameCallback = std::function<void(std::string name, Players::PlatformAccountId platformAccountId)>;

    // Calls back before returning with the name of the game service's authenticated local user,
    // or the empty name while none is authenticated (always, until the game service exists).
    void GetPlatformDisplayName(const Players::PlatformAccountId& platformAccountId, const DisplayNameCallback& callback) const;
    bool AreDisplayIconsSupported() const { return false; }
    bool IsShowingPlatformInfoUISupported() const { return false; }
    // Raises a not-implemented error.
    void ShowPlatformInfoUI(const Players::PlatformAccountId& platformAccountId);
};

} // namespace Korvo
