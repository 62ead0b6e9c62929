#include "framework/platform/PlayerInfo.h"

#include "framework/platform/NotImplemented.h"

namespace Korvo {

void PlayerInfo::GetPlatformDisplayName(const Players::PlatformAccountId& platformAccountId, const DisplayNameCallback& callback) const {
    if (callback) {
        callback(std::string(), platformAccountId);
    }
}

void PlayerInfo::ShowPlatformInfoUI(const Players::PlatformAccountId& /*platformAccountId*/) { RaiseNotImplemented(); }

} // namespace Korvo
