#include "framework/platform/Invites.h"

#include "framework/platform/NotImplemented.h"

namespace Korvo {

void Invites::StartRemoteGameInviteFlow() { RaiseNotImplemented(); }

std::string Invites::GetPlatformAccountIdOfJoiningPlayer() { RaiseNotImplemented(); }

std::string Invites::GetDisplayNameOfJoiningPlayer() { RaiseNotImplemented(); }

RemoteInviteState Invites::CurrentRemoteInviteState() const { RaiseNotImplemented(); }

void Invites::SetRemoteInviteState(RemoteInviteState /*state*/) { RaiseNotImplemented(); }

void Invites::ConnectToPendingRemoteSessionOnPlatform() { RaiseNotImplemented(); }

void Invites::JoinRemoteSession() { RaiseNotImplemented(); }

} // namespace Korvo
