#pragma once
// SignIn: the platform accounts that may play. There is no account picker on this platform: the
// one account is the operating system's user, and guests are allowed.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/input/InputDevice.h"
#include "framework/platform/PlatformSystem.h"
#include "framework/players/PlatformAccountId.h"

namespace Korvo {

class SignIn : public PlatformSystem::Module {
public:
    int MaxNumOfLocalPlayers() const { return 1; }
    bool AreGuestPlayersAllowed() const { return true; }
    // A new array holding one identifier text: the name of the operating system's user.
    std::vector<std::string> GetAllSignedInPlatformAccountIds() const;
    // No account is tied to a device here: always the empty identifier.
    Players::PlatformAccountId GetPlatformAccountIdLinkedToInputDevice(const Engine::InputDevicePtr& /*activeDevice*/) const {
        return Players::PlatformAccountId::Empty;
    }
    // Raises a not-implemented error: the one account is always signed in.
    void RequestUserToSignInToPlatformAccount(std::function<void(Players::PlatformAccountId)> onSuccess, std::function<void()> onFailure);

    // For platforms whose accounts change at run time; nothing fires them here.
    Engine::Event<Players::PlatformAccountId> onPlatformAccountSignedOut;
    Engine::Event<Players::PlatformAccountId> onPlatformAccountSignedIn;
};

} // namespace Korvo
