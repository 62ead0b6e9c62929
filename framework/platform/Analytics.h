#pragma once
// Analytics: named events with a few parameters sent to the online analytics service, the
// player's consent to data collection, and the deletion of what was collected. Setup starts the
// online services (OnlineServices). Events sent while collection is off are handed to the service
// all the same; whether it keeps them is its matter. No member raises: the service's errors are
// swallowed. Main thread only.

#include <cstddef>
#include <string>

#include "framework/platform/PlatformSystem.h"
#include "services/analytics/AnalyticsParameters.h"

namespace Korvo {

class Analytics : public PlatformSystem::Module {
public:
    // The most parameters an event carries; the first ones added are kept.
    static constexpr std::size_t MaxEventParameters = 10;

    // Records the parent, whose services this module uses, and starts the online services.
    void Setup(PlatformSystem& parent) override;
    void Cleanup() override;

    // True: this build never runs inside an editor.
    bool IsAnalyticsSupported() const { return true; }
    // Starts data collection on the first consent, stops it when consent is withdrawn; an answer
    // repeating the current state sends nothing.
    void SetUserDataCollectionConsent(bool didConsent);
    bool IsDeletingCollectedUserDataSupported() const { return true; }
    // Asks the service to delete the data it has collected for this user.
    void DeleteCollectedUserData();
    // Records one custom event with its first MaxEventParameters parameters; nothing for the empty
    // name. The caller's parameters are left as they are.
    void SendEvent(const std::string& eventName, const Services::AnalyticsParameters& eventData);

    // Whether the module has told the service to collect data.
    bool IsCollectingData() const { return isCollectingData; }

private:
    bool isCollectingData = false;
};

} // namespace Korvo
