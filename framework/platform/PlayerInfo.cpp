#include "framework/platform/PlayerInfo.h"

#include "framework/platform/NotImplemented.h"
#include "framework/platform/PlatformServices.h"

namespace Korvo {

void PlayerInfo::Setup(PlatformSystem& platform) { parent = &platform; }

void PlayerInfo::Cleanup() { parent = nullptr; }

void PlayerInfo::GetPlatformDisplayName(const Players::PlatformAccountId& platformAccountId, const DisplayNameCallback& callback) const {
    if (!callback) {
        return;
    }
    const Services::IGameService* service = parent != nullptr ? parent->GetPlatformServices().GameService() : nullptr;
    if (service != nullptr && service->IsAuthenticated()) {
        callback(service->GetLocalUser().userName, platformAccountId);
    } else {
        callback(std::string(), platformAccountId);
    }
}

void PlayerInfo::GetDisplayIcon(const Players::PlatformAccountId& /*platformAccountId*/,
                                const DisplayIconCallback& /*callback*/) {
    RaiseNotImplemented();
}

void PlayerInfo::ShowPlatformInfoUI(const Players::PlatformAccountId& /*platformAccountId*/) { RaiseNotImplemented(); }

} // namespace Korvo
