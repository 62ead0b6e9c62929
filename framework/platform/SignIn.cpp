#include "framework/platform/SignIn.h"

#include "framework/platform/NotImplemented.h"
#include "framework/platform/OsUserName.h"

namespace Korvo {

std::vector<std::string> SignIn::GetAllSignedInPlatformAccountIds() const { return {OsUserName()}; }

void SignIn::RequestUserToSignInToPlatformAccount(std::function<void(Players::PlatformAccountId)> /*onSuccess*/, std::function<void()> /*onFailure*/) {
    RaiseNotImplemented();
}

} // namespace Korvo
