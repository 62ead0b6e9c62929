#pragma once
// OnlineServices: the one start-up per run of the online services SDK that hosts the analytics
// service, and the callers waiting for it.
//
// The first call starts the SDK in the "production" environment; every call's callback runs once
// the start-up has ended, successfully or not. The SDK ends its start-up on its worker thread, so
// the callbacks waiting for it run on that thread: one that touches game state hands its work to
// PlatformSystem::ExecuteOnMainThread. A call after the start-up has ended runs its callback at
// once, on the calling thread. When starting the SDK raises, the start-up counts as ended at once
// and the callbacks waiting then are never run. Any thread.

#include <functional>
#include <mutex>
#include <string_view>
#include <vector>

namespace Korvo {

class PlatformServices;

class OnlineServices {
public:
    enum class InitialisationState { NotStarted = 0, InProgress = 1, Finished = 2 };
    using Callback = std::function<void()>;

    static constexpr std::string_view EnvironmentName = "production";

    OnlineServices() = delete;

    // Starts the SDK of `services` unless a start has begun, and runs `callback` (which may be
    // empty) once the start-up has ended.
    static void InitialiseOnlineServices(PlatformServices& services, Callback callback);
    // The SDK's completion: sets the state to Finished, then runs the callbacks waiting until then
    // in the order they were added (empty ones skipped). A call made while they run is Finished
    // already and runs its callback at once, on its own thread.
    static void OnOnlineServicesInitialised();

    static InitialisationState InitState();

    // Back to NotStarted with nobody waiting, for test fixtures.
    static void ResetForTests();

private:
    static std::mutex mutex;
    static InitialisationState initState;
    static std::vector<Callback> cachedCallbacks;
};

} // namespace Korvo
