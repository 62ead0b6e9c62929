// The analytics module and the online services' start-up over the local analytics service, whose
// start-up ends on its worker thread.

#include "framework/platform/Analytics.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/storage/SqliteConnection.h"
#include "framework/platform/OnlineServices.h"
#include "framework/platform/PlatformServices.h"
#include "services/analytics/LocalAnalyticsService.h"
#include "tests/framework/platform/LocalServicesFixture.h"

namespace PlatformTests {
namespace {

using Korvo::OnlineServices;
using State = Korvo::OnlineServices::InitialisationState;

// Bounds each wait, so that a callback that never comes fails the test instead of hanging it.
constexpr std::chrono::seconds patience{10};

// A flag that one thread raises and another waits for, at most `patience`.
class Signal {
public:
    void Raise() {
        const std::lock_guard lock(mutex);
        raised = true;
        changed.notify_all();
    }
    bool Wait() {
        std::unique_lock lock(mutex);
        // The flag is tested under the lock and stays raised, so a Raise() that came before the
        // wait is not lost and a spurious wake-up does not end it. The result is false when the
        // time runs out first.
        return changed.wait_for(lock, patience, [&] { return raised; });
    }

private:
    std::mutex mutex;
    std::condition_variable changed;
    bool raised = false;
};

// What the callbacks saw, written from the worker and read on the main thread after a Signal.
struct Calls {
    std::mutex mutex;
    std::vector<std::string> names;
    std::vector<std::thread::id> threads;

    // Name and thread are added under one lock, so equal positions in the two lists belong to the
    // same call.
    void Add(const std::string& name) {
        const std::lock_guard lock(mutex);
        names.push_back(name);
        threads.push_back(std::this_thread::get_id());
    }
};

// Gives p1 with the value 1 up to p<count> with the value count. Numbered(10) therefore equals the
// first ten entries of Numbered(12), which the event test relies on.
Services::AnalyticsParameters Numbered(int count) {
    Services::AnalyticsParameters parameters;
    for (int i = 1; i <= count; ++i) {
        // Appended rather than "p" + text: GCC 12 reports a false -Wrestrict for that at -O3.
        std::string name = "p";
        name += std::to_string(i);
        parameters.Add(name, i);
    }
    return parameters;
}

class AnalyticsTest : public LocalServicesFixture {
protected:
    Korvo::Analytics& Module() { return *platform->analytics; }

    // Takes the services as an argument because some tests run on a PlatformServices of their own
    // rather than the platform's. A service of another type makes the reference cast throw
    // std::bad_cast.
    Services::LocalAnalyticsService& Sdk(Korvo::PlatformServices& services) {
        return dynamic_cast<Services::LocalAnalyticsService&>(services.Analytics());
    }

    // Starts the platform and waits until the start-up its analytics module began has ended.
    void StartAndAwaitOnlineServices() {
        Start();
        // Shared with the callback, so the signal still exists if the worker raises it after this
        // wait has timed out.
        const auto ended = std::make_shared<Signal>();
        // This works whichever side is faster: the callback waits for a start-up still running and
        // is called at once after one that has ended.
        OnlineServices::InitialiseOnlineServices(Services(), [ended] { ended->Raise(); });
        ASSERT_TRUE(ended->Wait());
        ASSERT_TRUE(Sdk(Services()).IsInitialised());
    }

    std::vector<std::string> StoredEventNames() {
        std::vector<std::string> names;
        for (const Services::StoredAnalyticsEvent& event : Sdk(Services()).StoredEvents()) {
            names.push_back(event.name);
        }
        return names;
    }
};

TEST_F(AnalyticsTest, SetupStartsTheOnlineServicesInProduction) {
    StartAndAwaitOnlineServices();
    EXPECT_EQ(Sdk(Services()).Environment(), "production");
    EXPECT_EQ(OnlineServices::InitState(), State::Finished);
    EXPECT_TRUE(Module().IsAnalyticsSupported());
    EXPECT_TRUE(Module().IsDeletingCollectedUserDataSupported());
}

TEST_F(AnalyticsTest, CallersBeforeTheEndOfStartUpRunInOrderOnTheWorkerOnceTheStateIsFinished) {
    // Declared before the services, whose end waits for the worker that uses them.
    Calls calls;
    // Has no mutex of its own. The worker writes it before raising `secondRan`, and the main
    // thread reads it after waiting for that signal, which orders the two.
    std::vector<State> statesSeen;
    const auto secondRan = std::make_shared<Signal>();
    Korvo::PlatformServices services;
    {
        // An exclusive lock on the service's new file holds the worker's start-up (for up to the
        // service's busy timeout) until every caller has come.
        Engine::SqliteConnection blocker((folder.Path() / Services::LocalAnalyticsService::FileName).string());
        blocker.Execute("BEGIN EXCLUSIVE");
        OnlineServices::InitialiseOnlineServices(services, [&calls, &statesSeen] {
            statesSeen.push_back(OnlineServices::InitState());
            calls.Add("first");
        });
        // A caller may pass no callback; it adds no entry to the expected calls.
        OnlineServices::InitialiseOnlineServices(services, nullptr);
        OnlineServices::InitialiseOnlineServices(services, [&calls, &statesSeen, secondRan] {
            statesSeen.push_back(OnlineServices::InitState());
            calls.Add("second");
            secondRan->Raise();
        });
        // Holds because the lock is still in place; after the rollback the worker may finish at
        // any moment.
        EXPECT_EQ(OnlineServices::InitState(), State::InProgress);
        blocker.Execute("ROLLBACK");
    }
    // The callbacks run in order, so waiting for the second covers the first as well.
    ASSERT_TRUE(secondRan->Wait());
    OnlineServices::InitialiseOnlineServices(services, [&calls] { calls.Add("after the end"); });

    // Taken only after the last call above, whose callback runs on this thread and locks the same
    // mutex in Add(). Holding it earlier would lock a non-recursive mutex twice.
    const std::lock_guard lock(calls.mutex);
    EXPECT_EQ(calls.names, (std::vector<std::string>{"first", "second", "after the end"}));
    EXPECT_EQ(statesSeen, (std::vector<State>{State::Finished, State::Finished})) << "Finished is set before the callbacks run";
    ASSERT_EQ(calls.threads.size(), 3u);
    EXPECT_NE(calls.threads[0], std::this_thread::get_id());
    EXPECT_EQ(calls.threads[1], calls.threads[0]) << "the second caller did not start the services again";
    EXPECT_EQ(calls.threads[2], std::this_thread::get_id()) << "a caller after the end is called at once";
    EXPECT_EQ(Sdk(services).Environment(), "production");
}

TEST_F(AnalyticsTest, ACallerInsideAWaitingCallbackIsCalledAtOnceBeforeTheNextWaitingOne) {
    Calls calls;
    const auto lastRan = std::make_shared<Signal>();
    Korvo::PlatformServices services;
    {
        Engine::SqliteConnection blocker((folder.Path() / Services::LocalAnalyticsService::FileName).string());
        blocker.Execute("BEGIN EXCLUSIVE");
        // By the time this callback runs the start-up counts as ended, so the nested call runs its
        // callback before returning. Had it joined the queue, the order would be "first",
        // "second", "inside first". Add() has released its lock by then, so the nested Add() can
        // take it.
        OnlineServices::InitialiseOnlineServices(services, [&calls, &services] {
            calls.Add("first");
            OnlineServices::InitialiseOnlineServices(services, [&calls] { calls.Add("inside first"); });
        });
        OnlineServices::InitialiseOnlineServices(services, [&calls, lastRan] {
            calls.Add("second");
            lastRan->Raise();
        });
        blocker.Execute("ROLLBACK");
    }
    ASSERT_TRUE(lastRan->Wait());

    const std::lock_guard lock(calls.mutex);
    EXPECT_EQ(calls.names, (std::vector<std::string>{"first", "inside first", "second"}));
}

TEST_F(AnalyticsTest, ACallbackOnTheWorkerHandsItsWorkToTheMainThreadQueue) {
    // Services of the test's own start the SDK; its callback, on the worker, waits until the
    // platform (whose analytics module then finds the start-up begun) is running.
    const std::thread::id mainThread = std::this_thread::get_id();
    std::thread::id callbackThread;
    std::thread::id workThread;
    // Atomic because the main thread sets it while the worker may read it. It is set before
    // `release` is raised, so a normal release finds the platform.
    std::atomic<Korvo::PlatformSystem*> system = nullptr;
    const auto handedOver = std::make_shared<Signal>();
    const auto release = std::make_shared<Signal>();
    Korvo::PlatformServices starter;
    // Declared after `starter` and so destroyed before it. If the test leaves early, the worker is
    // let go before the end of `starter` waits for it; the callback then finds no platform if none
    // was set, and returns.
    struct ReleaseOnExit {
        std::shared_ptr<Signal> signal;
        ~ReleaseOnExit() { signal->Raise(); }
    } releaseOnExit{release};
    OnlineServices::InitialiseOnlineServices(starter, [&, release, handedOver] {
        Korvo::PlatformSystem* running = release->Wait() ? system.load() : nullptr;
        if (running == nullptr) {
            return;
        }
        callbackThread = std::this_thread::get_id();
        // Only queues the work. The inner function writes a local of this test, which is fine
        // while the platform's tick runs it within the Step() below.
        running->ExecuteOnMainThread.Enqueue([&] { workThread = std::this_thread::get_id(); });
        handedOver->Raise();
    });
    Start();
    system = platform;
    release->Raise();
    ASSERT_TRUE(handedOver->Wait());
    EXPECT_NE(callbackThread, mainThread);
    // A default thread id stands for no thread, so the queued function has not run yet.
    EXPECT_EQ(workThread, std::thread::id()) << "the work waits for the platform's tick";

    Step();
    EXPECT_EQ(workThread, mainThread);
    // The start-up state is shared by all PlatformServices: the one begun through `starter` counts
    // for the platform too, whose own SDK stays uninitialised.
    EXPECT_FALSE(Sdk(Services()).IsInitialised()) << "the platform's Setup found a start-up begun";
}

TEST_F(AnalyticsTest, AStartThatRaisesEndsAtOnceWithoutCallingThoseWaiting) {
    store.reset();  // Without a current store the analytics service cannot be opened.
    Korvo::PlatformServices services;
    int calls = 0;
    // The failure does not escape this call, and its callback is dropped. The different increments
    // tell the callers apart: 10 means that only the later one ran, 11 would mean both.
    OnlineServices::InitialiseOnlineServices(services, [&] { ++calls; });
    EXPECT_EQ(OnlineServices::InitState(), State::Finished);
    EXPECT_EQ(calls, 0);
    OnlineServices::InitialiseOnlineServices(services, [&] { calls += 10; });
    EXPECT_EQ(calls, 10) << "a caller after the end is called at once";
}

TEST_F(AnalyticsTest, ConsentStartsAndStopsCollectionAndARepeatedAnswerSendsNothing) {
    StartAndAwaitOnlineServices();
    Services::LocalAnalyticsService& sdk = Sdk(Services());
    // Each step changes the service behind the module's back first, to show what the module sends.
    struct Change {
        const char* what;
        bool serviceCollectingBefore;
        bool consent;
        bool moduleCollecting;
        bool serviceCollecting;
    };
    // The rows depend on their order, since the module remembers the last answer. In "consent
    // again" the service is stopped behind its back; the module already collects, sends nothing,
    // and so the service stays stopped while the module still reports collecting.
    for (const Change& step : {
             Change{"refusal at start sends nothing", true, false, false, true},
             Change{"consent starts collection", false, true, true, true},
             Change{"consent again sends nothing", false, true, true, false},
             Change{"withdrawal stops collection", true, false, false, false},
             Change{"refusal again sends nothing", true, false, false, true},
         }) {
        if (step.serviceCollectingBefore) {
            sdk.StartDataCollection();
        } else {
            sdk.StopDataCollection();
        }
        Module().SetUserDataCollectionConsent(step.consent);
        EXPECT_EQ(Module().IsCollectingData(), step.moduleCollecting) << step.what;
        EXPECT_EQ(sdk.IsCollectingData(), step.serviceCollecting) << step.what;
    }
}

TEST_F(AnalyticsTest, EventsKeepTheirFirstTenParametersAreKeptOnlyWithConsentAndAreDeletedOnRequest) {
    StartAndAwaitOnlineServices();
    const Services::AnalyticsParameters twelve = Numbered(12);
    Module().SendEvent("before consent", twelve);
    EXPECT_TRUE(StoredEventNames().empty()) << "the service keeps nothing while collection is off";

    Module().SetUserDataCollectionConsent(true);
    // An event with an empty name is dropped even with consent, whereas "none" below is kept
    // without parameters.
    Module().SendEvent("", twelve);
    Module().SendEvent("twelve", twelve);
    Module().SendEvent("ten", Numbered(10));
    Module().SendEvent("none", {});
    EXPECT_EQ(StoredEventNames(), (std::vector<std::string>{"twelve", "ten", "none"}));
    const std::vector<Services::StoredAnalyticsEvent> events = Sdk(Services()).StoredEvents();
    ASSERT_EQ(events.size(), 3u);
    // Of p1 to p12, the last two are left out.
    EXPECT_EQ(events[0].parameters, Numbered(10)) << "the first ten added, in order";
    EXPECT_EQ(events[1].parameters, Numbered(10));
    EXPECT_EQ(twelve, Numbered(12)) << "the caller's parameters are left as they were";

    Module().DeleteCollectedUserData();
    EXPECT_TRUE(StoredEventNames().empty());
    // Deletion removes the stored events but not the consent, so this event is kept without asking
    // again.
    Module().SendEvent("after deletion", twelve);
    EXPECT_EQ(StoredEventNames(), (std::vector<std::string>{"after deletion"})) << "collection stays on";
}

TEST_F(AnalyticsTest, AModuleThatIsNotSetUpRaisesNothing) {
    Korvo::Analytics module;
    // Consent given without a set-up is accepted quietly but does not take effect, as the next
    // check shows.
    EXPECT_NO_THROW(module.SetUserDataCollectionConsent(true));
    EXPECT_FALSE(module.IsCollectingData());
    EXPECT_NO_THROW(module.SendEvent("event", Numbered(3)));
    EXPECT_NO_THROW(module.DeleteCollectedUserData());
}

} // namespace
} // namespace PlatformTests
