#pragma once
// Analytics: named events, consent to data collection and deletion of collected data, through
// the online analytics service.
// Scaffolding: until the analytics service and the services start-up exist, the module reports
// analytics and data deletion as unsupported.

#include "framework/platform/PlatformSystem.h"

namespace Korvo {

class Analytics : public PlatformSystem::Module {
public:
    bool IsAnalyticsSupported() const { return false; }
    bool IsDeletingCollectedUserDataSupported() const { return false; }
};

} // namespace Korvo
