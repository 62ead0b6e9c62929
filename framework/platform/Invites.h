#pragma once
// Invites: invitations to remote game sessions. Not offered on this platform: both supported
// properties are false, every other member raises a not-implemented error, and nothing fires the
// callback lists. Account identifiers are the account's identifier text.

#include <string>

#include "engine/core/Event.h"
#include "framework/platform/PlatformSystem.h"
#include "framework/platform/RemoteInviteState.h"

namespace Korvo {

class Invites : public PlatformSystem::Module {
public:
    bool IsSendingRemoteGameInvitesSupported() const { return false; }
    bool IsReceivingRemoteGameInvitesSupported() const { return false; }

    void StartRemoteGameInviteFlow();
    std::string GetPlatformAccountIdOfJoiningPlayer();
    std::string GetDisplayNameOfJoiningPlayer();
    RemoteInviteState CurrentRemoteInviteState() const;
    void SetRemoteInviteState(RemoteInviteState state);
    void ConnectToPendingRemoteSessionOnPlatform();
    void JoinRemoteSession();

    Engine::Event<std::string, std::string, std::string> onConnectToPendingRemoteSessionSuccess;
    Engine::Event<> onConnectToPendingRemoteSessionFailed;
    Engine::Event<> onRemoteInviteReceived;
};

} // namespace Korvo
