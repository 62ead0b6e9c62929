#include "framework/platform/PlayerInfo.h"

#include "framework/platform/NotImplemented.h"

namespace Korvo {

void PlayerInfo::GetPlatformDisplayName(const std::string& platformAccountId, const DisplayNameCallback& callback) const {
    if (callback) {
        callback(std::string(), platformAccountId);
    }
}

void PlayerInfo::ShowPlatformInfoUI(const std::string& /*platformAccountId*/) { RaiseNotImplemented(); }

} // namespace Korvo
