#include "framework/platform/OnlineServices.h"

#include <string>
#include <utility>

#include "framework/platform/PlatformServices.h"

namespace Korvo {

std::mutex OnlineServices::mutex;
OnlineServices::InitialisationState OnlineServices::initState = InitialisationState::NotStarted;
std::vector<OnlineServices::Callback> OnlineServices::cachedCallbacks;

void OnlineServices::InitialiseOnlineServices(PlatformServices& services, Callback callback) {
    {
        std::unique_lock lock(mutex);
        if (initState == InitialisationState::Finished) {
            lock.unlock();
            if (callback) {
                callback();
            }
            return;
        }
        if (callback) {
            cachedCallbacks.push_back(std::move(callback));
        }
        if (initState == InitialisationState::InProgress) {
            return;
        }
        initState = InitialisationState::InProgress;
    }
    // Outside the lock: the SDK may end its start-up on any thread before Initialise returns.
    try {
        services.Analytics().Initialise(std::string(EnvironmentName), [](bool /*success*/) { OnOnlineServicesInitialised(); });
    } catch (...) {
        const std::lock_guard lock(mutex);
        initState = InitialisationState::Finished;
    }
}

void OnlineServices::OnOnlineServicesInitialised() {
    std::vector<Callback> waiting;
    {
        const std::lock_guard lock(mutex);
        initState = InitialisationState::Finished;
        waiting = std::exchange(cachedCallbacks, {});
    }
    for (const Callback& callback : waiting) {
        if (callback) {
            callback();
        }
    }
}

OnlineServices::InitialisationState OnlineServices::InitState() {
    const std::lock_guard lock(mutex);
    return initState;
}

void OnlineServices::ResetForTests() {
    const std::lock_guard lock(mutex);
    initState = InitialisationState::NotStarted;
    cachedCallbacks.clear();
}

} // namespace Korvo
