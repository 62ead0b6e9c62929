#pragma once
// IAnalyticsService: the online services SDK and the analytics service it hosts: start-up with an
// environment name, data collection switched on and off, custom events, deletion of what was
// collected. Every member may be called from any thread.

#include <functional>
#include <string>

#include "services/analytics/AnalyticsParameters.h"

namespace Services {

class IAnalyticsService {
public:
    // Runs on the service's worker thread once start-up has ended, successfully or not.
    using InitialisedCallback = std::function<void(bool success)>;

    virtual ~IAnalyticsService() = default;

    // Starts the service for `environmentName` ("production"); returns at once. Starting again
    // after a start has begun only calls `callback` with the first start's outcome.
    virtual void Initialise(const std::string& environmentName, InitialisedCallback callback) = 0;
    virtual void StartDataCollection() = 0;
    virtual void StopDataCollection() = 0;
    // Keeps the event while data collection is on and start-up has succeeded; drops it otherwise.
    virtual void RecordEvent(const std::string& eventName, const AnalyticsParameters& parameters) = 0;
    // Deletes every event collected so far.
    virtual void RequestDataDeletion() = 0;
};

} // namespace Services
