#include "framework/platform/Analytics.h"

#include "engine/core/Exceptions.h"
#include "framework/platform/OnlineServices.h"
#include "framework/platform/PlatformServices.h"

namespace Korvo {
namespace {

Services::IAnalyticsService& Service(PlatformSystem* parent) {
    if (parent == nullptr) {
        throw Engine::InvalidOperationError("The analytics module is not set up");
    }
    return parent->GetPlatformServices().Analytics();
}

} // namespace

void Analytics::Setup(PlatformSystem& platform) {
    parent = &platform;
    OnlineServices::InitialiseOnlineServices(platform.GetPlatformServices(), nullptr);
}

void Analytics::Cleanup() { parent = nullptr; }

void Analytics::SetUserDataCollectionConsent(bool didConsent) {
    try {
        if (didConsent && !isCollectingData) {
            Service(parent).StartDataCollection();
            isCollectingData = true;
        } else if (!didConsent && isCollectingData) {
            Service(parent).StopDataCollection();
            isCollectingData = false;
        }
    } catch (...) {
        // The state stays as it was, so the next answer tries again.
    }
}

void Analytics::DeleteCollectedUserData() {
    try {
        Service(parent).RequestDataDeletion();
    } catch (...) {
        // Deletion is the service's matter.
    }
}

void Analytics::SendEvent(const std::string& eventName, const Services::AnalyticsParameters& eventData) {
    if (!IsAnalyticsSupported() || eventName.empty()) {
        return;
    }
    try {
        if (eventData.Size() <= MaxEventParameters) {
            Service(parent).RecordEvent(eventName, eventData);
            return;
        }
        Services::AnalyticsParameters firstParameters;
        std::size_t kept = 0;
        for (const Services::AnalyticsParameters::Entry& entry : eventData) {
            if (kept++ == MaxEventParameters) {
                break;
            }
            firstParameters.Add(entry.first, entry.second);
        }
        Service(parent).RecordEvent(eventName, firstParameters);
    } catch (...) {
        // A lost event is not the caller's concern.
    }
}

} // namespace Korvo
