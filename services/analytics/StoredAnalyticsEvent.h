#pragma once
// StoredAnalyticsEvent: one custom event as the local analytics service keeps it.

#include <chrono>
#include <string>

#include "services/analytics/AnalyticsParameters.h"

namespace Services {

struct StoredAnalyticsEvent {
    std::string name;
    AnalyticsParameters parameters;
    // When the event was recorded.
    std::chrono::system_clock::time_point time;

    bool operator==(const StoredAnalyticsEvent&) const = default;
};

} // namespace Services
