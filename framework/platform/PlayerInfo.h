#pragma once
// PlayerInfo: what the platform tells about an account: its display name. Display icons and the
// platform's account screen are not offered on this platform.

#include <functional>
#include <memory>
#include <string>

#include "framework/platform/PlatformSystem.h"
#include "framework/players/PlatformAccountId.h"

namespace Engine {
class Texture2D;
}

namespace Korvo {

class PlayerInfo : public PlatformSystem::Module {
public:
    using DisplayNameCallback = std::function<void(std::string name, Players::PlatformAccountId platformAccountId)>;
    using DisplayIconCallback =
        std::function<void(std::shared_ptr<Engine::Texture2D> icon, Players::PlatformAccountId platformAccountId)>;

    // Records the parent, whose game service knows the local user's name.
    void Setup(PlatformSystem& parent) override;
    void Cleanup() override;

    // Calls back before returning with the non-empty user name of the game service's authenticated
    // local user, or the empty name when there is none.
    void GetPlatformDisplayName(const Players::PlatformAccountId& platformAccountId, const DisplayNameCallback& callback) const;
    bool AreDisplayIconsSupported() const { return false; }
    // Raises a not-implemented error.
    void GetDisplayIcon(const Players::PlatformAccountId& platformAccountId, const DisplayIconCallback& callback);
    bool IsShowingPlatformInfoUISupported() const { return false; }
    // Raises a not-implemented error.
    void ShowPlatformInfoUI(const Players::PlatformAccountId& platformAccountId);
};

} // namespace Korvo
