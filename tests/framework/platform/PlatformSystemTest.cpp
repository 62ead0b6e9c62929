#include "framework/platform/PlatformSystem.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <typeinfo>
#include <utility>
#include <vector>

#include "framework/platform/Achievements.h"
#include "framework/platform/Analytics.h"
#include "framework/platform/Hardware.h"
#include "framework/platform/Invites.h"
#include "framework/platform/Leaderboards.h"
#include "framework/platform/PlatformLanguage.h"
#include "framework/platform/PlayerInfo.h"
#include "framework/platform/PlayerSavedData.h"
#include "framework/platform/RichPresence.h"
#include "framework/platform/SignIn.h"
#include "framework/platform/SystemSavedData.h"
#include "framework/platform/TitleData.h"
#include "tests/framework/platform/PlatformTestFixture.h"

namespace PlatformTests {
namespace {

using Korvo::PlatformSystem;

std::vector<std::string> calls;

// A module of type Base that records its hooks as "<name>.<Hook>"; it keeps ticking only when
// `keepsTicking`, otherwise its OnTick is the base one.
template <class Base>
class Probe : public Base {
public:
    Probe(std::string name, bool keepsTicking = false) : name(std::move(name)), keepsTicking(keepsTicking) {}
    void Setup(PlatformSystem& parent) override {
        calls.push_back(name + ".Setup");
        Base::Setup(parent);
    }
    void Cleanup() override { calls.push_back(name + ".Cleanup"); }
    void OnTick() override {
        calls.push_back(name + ".OnTick");
        if (!keepsTicking) {
            Base::OnTick();
        }
    }

private:
    std::string name;
    bool keepsTicking;
};

// The designed module order.
const std::vector<std::string> moduleOrder = {
    "analytics", "playerSavedData", "systemSavedData", "invites",  "richPresence",     "achievements",
    "leaderboards", "playerInfo", "hardware",        "signIn",   "platformLanguage", "titleData",
};

// Fills every module property with a probe named after it; the hardware probe keeps ticking.
void InstallProbes(PlatformSystem& platform) {
    platform.titleData = std::make_shared<Probe<Korvo::TitleData>>("titleData");
    platform.platformLanguage = std::make_shared<Probe<Korvo::PlatformLanguage>>("platformLanguage");
    platform.signIn = std::make_shared<Probe<Korvo::SignIn>>("signIn");
    platform.hardware = std::make_shared<Probe<Korvo::Hardware>>("hardware", true);
    platform.playerInfo = std::make_shared<Probe<Korvo::PlayerInfo>>("playerInfo");
    platform.leaderboards = std::make_shared<Probe<Korvo::Leaderboards>>("leaderboards");
    platform.achievements = std::make_shared<Probe<Korvo::Achievements>>("achievements");
    platform.richPresence = std::make_shared<Probe<Korvo::RichPresence>>("richPresence");
    platform.invites = std::make_shared<Probe<Korvo::Invites>>("invites");
    platform.systemSavedData = std::make_shared<Probe<Korvo::SystemSavedData>>("systemSavedData");
    platform.playerSavedData = std::make_shared<Probe<Korvo::PlayerSavedData>>("playerSavedData");
    platform.analytics = std::make_shared<Probe<Korvo::Analytics>>("analytics");
}

std::vector<std::string> CallsOf(const std::string& hook) {
    std::vector<std::string> names;
    for (const std::string& call : calls) {
        if (call.ends_with("." + hook)) {
            names.push_back(call.substr(0, call.size() - hook.size() - 1));
        }
    }
    return names;
}

class PlatformSystemTest : public PlatformFixture {
protected:
    PlatformSystemTest() { calls.clear(); }
};

TEST_F(PlatformSystemTest, SetupCreatesEveryModuleAndModulesListsThemInTheDesignedOrder) {
    PlatformSystem& platform = StartPlatform();

    const std::vector<std::pair<std::shared_ptr<PlatformSystem::Module>, const std::type_info*>> expected = {
        {platform.analytics, &typeid(Korvo::Analytics)},
        {platform.playerSavedData, &typeid(Korvo::PlayerSavedData)},
        {platform.systemSavedData, &typeid(Korvo::SystemSavedData)},
        {platform.invites, &typeid(Korvo::Invites)},
        {platform.richPresence, &typeid(Korvo::RichPresence)},
        {platform.achievements, &typeid(Korvo::Achievements)},
        {platform.leaderboards, &typeid(Korvo::Leaderboards)},
        {platform.playerInfo, &typeid(Korvo::PlayerInfo)},
        {platform.hardware, &typeid(Korvo::Hardware)},
        {platform.signIn, &typeid(Korvo::SignIn)},
        {platform.platformLanguage, &typeid(Korvo::PlatformLanguage)},
        {platform.titleData, &typeid(Korvo::TitleData)},
    };
    const std::vector<std::shared_ptr<PlatformSystem::Module>>& modules = platform.Modules();
    ASSERT_EQ(modules.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(moduleOrder[i]);
        ASSERT_NE(modules[i], nullptr);
        EXPECT_EQ(modules[i], expected[i].first);
        EXPECT_EQ(typeid(*modules[i]), *expected[i].second);
        EXPECT_TRUE(modules[i]->isTickable);
    }
}

TEST_F(PlatformSystemTest, ModulesWithTheBaseTickAreTickedOnTheFirstFrameOnlyWhileTheSystemKeepsTicking) {
    PlatformSystem& platform = StartPlatform();
    Step();
    for (const std::shared_ptr<PlatformSystem::Module>& module : platform.Modules()) {
        EXPECT_FALSE(module->isTickable) << typeid(*module).name();
    }
    EXPECT_TRUE(platform.ShouldTick());

    int drained = 0;
    for (int frame = 0; frame < 3; ++frame) {
        platform.ExecuteOnMainThread.Enqueue([&] { ++drained; });
        Step();
        EXPECT_EQ(drained, frame + 1) << "the queue is drained at every tick";
    }
}

TEST_F(PlatformSystemTest, TicksAndCleanUpFollowModulesOrderAndABaseTickRunsOnce) {
    PlatformSystem platform;
    InstallProbes(platform);

    platform.OnTick();
    platform.OnTick();
    platform.OnTick();
    std::vector<std::string> expectedTicks = moduleOrder;
    expectedTicks.insert(expectedTicks.end(), {"hardware", "hardware"});
    EXPECT_EQ(CallsOf("OnTick"), expectedTicks) << "only the module overriding OnTick is ticked after the first tick";

    platform.Cleanup();
    EXPECT_EQ(CallsOf("Cleanup"), moduleOrder);
    EXPECT_EQ(platform.analytics, nullptr);
    EXPECT_EQ(platform.hardware, nullptr);
    EXPECT_EQ(platform.titleData, nullptr);
    for (const std::shared_ptr<PlatformSystem::Module>& module : platform.Modules()) {
        EXPECT_NE(module, nullptr) << "the kept array still holds the modules";
    }
}

TEST_F(PlatformSystemTest, SetupSetsUpTheModulesOfTheKeptArrayInOrder) {
    PlatformSystem platform;
    InstallProbes(platform);
    const std::vector<std::shared_ptr<PlatformSystem::Module>>* first = &platform.Modules();
    const std::shared_ptr<PlatformSystem::Module> firstAnalytics = platform.analytics;

    platform.Setup();

    EXPECT_EQ(CallsOf("Setup"), moduleOrder);
    EXPECT_EQ(&platform.Modules(), first) << "Modules is the same array on every call";
    EXPECT_EQ(platform.Modules()[0], firstAnalytics) << "the array is not rebuilt from the replaced properties";
    EXPECT_NE(platform.analytics, firstAnalytics) << "Setup constructs fresh modules into the properties";
}

TEST_F(PlatformSystemTest, ActionsFromWorkerThreadsRunOnTheMainThreadByTheNextTickInOrderPerThread) {
    PlatformSystem& platform = StartPlatform();
    constexpr int workerCount = 4;
    constexpr int actionsPerWorker = 200;
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::vector<int>> ranPerWorker(workerCount);
    int offMainThread = 0;

    std::atomic<int> finished = 0;
    std::vector<std::thread> workers;
    for (int worker = 0; worker < workerCount; ++worker) {
        workers.emplace_back([&, worker] {
            for (int i = 0; i < actionsPerWorker; ++i) {
                platform.ExecuteOnMainThread.Enqueue([&, worker, i] {
                    offMainThread += std::this_thread::get_id() == mainThread ? 0 : 1;
                    ranPerWorker[static_cast<std::size_t>(worker)].push_back(i);
                });
            }
            ++finished;
        });
    }
    // Frames run while the workers enqueue; one more after they are done drains the rest.
    while (finished < workerCount) {
        Step();
    }
    for (std::thread& worker : workers) {
        worker.join();
    }
    Step();

    EXPECT_EQ(offMainThread, 0);
    std::vector<int> inOrder(actionsPerWorker);
    for (int i = 0; i < actionsPerWorker; ++i) {
        inOrder[static_cast<std::size_t>(i)] = i;
    }
    for (int worker = 0; worker < workerCount; ++worker) {
        EXPECT_EQ(ranPerWorker[static_cast<std::size_t>(worker)], inOrder) << "worker " << worker;
    }
}

TEST_F(PlatformSystemTest, ActionsEnqueuedDuringTheDrainRunInTheSameDrainAndEmptyEntriesAreSkipped) {
    PlatformSystem& platform = StartPlatform();
    std::vector<std::string> ran;
    platform.ExecuteOnMainThread.Enqueue([&] {
        ran.push_back("first");
        platform.ExecuteOnMainThread.Enqueue([&] { ran.push_back("enqueued while draining"); });
    });
    platform.ExecuteOnMainThread.Enqueue(nullptr);
    platform.ExecuteOnMainThread.Enqueue([&] { ran.push_back("second"); });
    EXPECT_TRUE(ran.empty()) << "nothing runs before the tick";

    Step();

    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "enqueued while draining"}));
    EXPECT_TRUE(platform.ExecuteOnMainThread.IsEmpty());
}

TEST_F(PlatformSystemTest, CurrentPlatformTypeFollowsTheProfile) {
    EXPECT_EQ(PlatformSystem::GetCurrentPlatformType(), Korvo::PlatformType::Linux);
    UseArgs({"--platform", "android"});
    EXPECT_EQ(PlatformSystem::GetCurrentPlatformType(), Korvo::PlatformType::Android);
    EXPECT_EQ(static_cast<int>(PlatformSystem::GetCurrentPlatformType()), 8);
    const Korvo::PlatformType phones = Korvo::PlatformType::Android | Korvo::PlatformType::IPhone;
    EXPECT_NE(phones & PlatformSystem::GetCurrentPlatformType(), Korvo::PlatformType::None);
    UseArgs({});
    EXPECT_EQ(phones & PlatformSystem::GetCurrentPlatformType(), Korvo::PlatformType::None);
}

} // namespace
} // namespace PlatformTests
