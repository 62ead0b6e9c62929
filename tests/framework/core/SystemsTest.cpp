#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "framework/core/Systems.h"
#include "tests/framework/core/SystemsTestFixture.h"

using Korvo::Systems;

namespace {

std::vector<std::string> calls;

// A system that records every hook as "<name>.<Hook>".
template <int Id, int Prio = 0, bool Ticks = false>
class Probe : public Systems::System {
public:
    static std::string Name() { return "P" + std::to_string(Id); }
    int Priority() const override { return Prio; }
    void Setup() override { calls.push_back(Name() + ".Setup"); }
    void SetupSceneObjects() override { calls.push_back(Name() + ".SetupSceneObjects"); }
    void Cleanup() override { calls.push_back(Name() + ".Cleanup"); }
    void OnPaused() override { calls.push_back(Name() + ".OnPaused"); }
    void OnUnpaused() override { calls.push_back(Name() + ".OnUnpaused"); }
    void OnTick() override {
        calls.push_back(Name() + ".OnTick");
        if (!Ticks) {
            Systems::System::OnTick();
        }
    }
};

using Low = Probe<1, 0>;
using High = Probe<2, 50>;
using AlsoLow = Probe<3, 0>;
using Highest = Probe<4, 100>;
using Ticking = Probe<5, 0, true>;

class Base : public Systems::System {};
class Derived : public Base {};

class ThrowingSetup : public Probe<6> {
public:
    void Setup() override { throw std::runtime_error("setup failed"); }
};

class ThrowingTick : public Probe<7, 10, true> {
public:
    bool fail = true;
    void OnTick() override {
        Probe<7, 10, true>::OnTick();
        if (fail) {
            throw std::runtime_error("tick failed");
        }
    }
};

class NotAutomatic : public Probe<8> {
public:
    bool AutomaticallyCreateOnBoot() const override { return false; }
};

std::vector<std::string> Filter(const std::string& suffix) {
    std::vector<std::string> result;
    for (const std::string& c : calls) {
        if (c.size() > suffix.size() && c.compare(c.size() - suffix.size(), suffix.size(), suffix) == 0) {
            result.push_back(c.substr(0, c.size() - suffix.size()));
        }
    }
    return result;
}

class SystemsTest : public SystemsTestFixture {
protected:
    SystemsTest() { calls.clear(); }
};

TEST_F(SystemsTest, SortsByPriorityKeepingDiscoveryOrderAmongEquals) {
    RegisterSystem<Low>("Tests.Low");
    RegisterSystem<High>("Tests.High");
    RegisterSystem<AlsoLow>("Tests.AlsoLow");
    RegisterSystem<Highest>("Tests.Highest");
    Systems::OnStart();

    const std::vector<std::string> expected{"P4", "P2", "P1", "P3"};
    EXPECT_EQ(Filter(".Setup"), expected);
    EXPECT_EQ(Filter(".OnUnpaused"), expected);
    ASSERT_EQ(calls.size(), 8u);
    EXPECT_EQ(calls[3], "P3.Setup") << "every Setup runs before the first OnUnpaused";
    ASSERT_EQ(Systems::All().size(), 4u);
    EXPECT_EQ(Systems::All()[0].Type, std::type_index(typeid(Highest)));
    EXPECT_FALSE(Systems::Get<Low>()->IsPaused());
}

TEST_F(SystemsTest, SystemsNotCreatedOnBootAreLeftOut) {
    RegisterSystem<Low>("Tests.Low");
    RegisterSystem<NotAutomatic>("Tests.NotAutomatic");
    Systems::OnStart();
    EXPECT_NE(Systems::Get<Low>(), nullptr);
    EXPECT_EQ(Systems::Get<NotAutomatic>(), nullptr);
}

TEST_F(SystemsTest, PreSceneLoadCreatesThePersistentDriverAndSetsUpSceneObjects) {
    RegisterSystem<Low>("Tests.Low");
    RegisterSystem<High>("Tests.High");
    Systems::OnStart();
    EXPECT_EQ(Systems::GetHandler(), nullptr);
    Systems::OnPreSceneLoad();

    EXPECT_EQ(Filter(".SetupSceneObjects"), (std::vector<std::string>{"P2", "P1"}));
    Korvo::Handler* handler = Systems::GetHandler();
    ASSERT_NE(handler, nullptr);
    EXPECT_EQ(handler->GetGameObject().Name(), "Systems");
    EXPECT_EQ(handler->GetGameObject().GetScene().Name(), "DontDestroyOnLoad");

    Engine::SceneManager::RegisterSceneBuilder("Other", [](Engine::Scene) {});
    Engine::SceneManager::LoadScene("Other");
    Step();
    EXPECT_EQ(Systems::GetHandler(), handler) << "the driver survives a single scene load";
}

TEST_F(SystemsTest, EachStartUpStepRunsOnce) {
    RegisterSystem<Low>("Tests.Low");
    StartRegistry();
    Systems::OnStart();
    Systems::OnPreSceneLoad();
    EXPECT_EQ(Filter(".Setup"), std::vector<std::string>{"P1"});
    EXPECT_EQ(Filter(".SetupSceneObjects"), std::vector<std::string>{"P1"});
    EXPECT_EQ(Systems::All().size(), 1u);
    int drivers = 0;
    for (Engine::GameObject* root : Engine::SceneManager::PersistentScene().GetRootGameObjects()) {
        drivers += root->Name() == "Systems" ? 1 : 0;
    }
    EXPECT_EQ(drivers, 1);
}

TEST_F(SystemsTest, ASystemWithoutItsOwnTickIsTickedOnceAndATickingOneEveryFrame) {
    RegisterSystem<Low>("Tests.Low");
    RegisterSystem<Ticking>("Tests.Ticking");
    StartRegistry();
    Step(4);
    EXPECT_EQ(Filter(".OnTick"), (std::vector<std::string>{"P1", "P5", "P5", "P5", "P5"}));
    EXPECT_FALSE(Systems::Get<Low>()->ShouldTick());
}

TEST_F(SystemsTest, SystemsTickBeforeAnyComponentUpdate) {
    struct Recorder : Engine::Behaviour {
        void Update() override { calls.push_back("Component.Update"); }
    };
    RegisterSystem<Ticking>("Tests.Ticking");
    StartRegistry();
    Engine::GameObject::Create("Component").AddComponent<Recorder>();
    Step(2);
    EXPECT_EQ(calls.back(), "Component.Update");
    EXPECT_EQ(calls[calls.size() - 2], "P5.OnTick");
}

TEST_F(SystemsTest, APausedSystemIsSkippedUntilUnpaused) {
    RegisterSystem<Ticking>("Tests.Ticking");
    StartRegistry();
    Systems::System& system = *Systems::Get<Ticking>();
    calls.clear();

    system.PauseTick();
    system.PauseTick();
    EXPECT_TRUE(system.IsPaused());
    Step(2);
    system.UnpauseTick();
    system.UnpauseTick();
    Step(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"P5.OnPaused", "P5.OnUnpaused", "P5.OnTick"}));
}

TEST_F(SystemsTest, LookupIsByExactType) {
    RegisterSystem<Base>("Tests.Base");
    RegisterSystem<Derived>("Tests.Derived");
    StartRegistry();
    ASSERT_NE(Systems::Get<Derived>(), nullptr);
    EXPECT_NE(static_cast<Systems::System*>(Systems::Get<Base>()), Systems::Get<Derived>());
    Systems::DestroySystem<Base>();
    EXPECT_EQ(Systems::Get<Base>(), nullptr) << "a registered subclass does not answer for its base";
    EXPECT_NE(Systems::Get<Derived>(), nullptr);
}

TEST_F(SystemsTest, QuittingPausesThenCleansUpInReverseTickOrder) {
    RegisterSystem<Low>("Tests.Low");
    RegisterSystem<High>("Tests.High");
    RegisterSystem<Ticking>("Tests.Ticking");
    StartRegistry();
    Engine::Ref<Engine::GameObject> driver(&Systems::GetHandler()->GetGameObject());
    calls.clear();

    runtime->Shutdown();

    EXPECT_EQ(calls, (std::vector<std::string>{"P5.OnPaused", "P1.OnPaused", "P2.OnPaused", "P5.Cleanup", "P1.Cleanup",
                                               "P2.Cleanup"}));
    EXPECT_TRUE(Systems::All().empty());
    EXPECT_EQ(Systems::GetHandler(), nullptr);
    EXPECT_FALSE(driver);
}

TEST_F(SystemsTest, CleanupRemovesTheTickCallback) {
    RegisterSystem<Ticking>("Tests.Ticking");
    StartRegistry();
    Systems::Cleanup();
    calls.clear();
    Step(2);
    EXPECT_TRUE(calls.empty());
}

TEST_F(SystemsTest, CreateSystemAppendsANewSystemAfterAllOthers) {
    RegisterSystem<Low>("Tests.Low");
    StartRegistry();
    calls.clear();

    Highest* created = Systems::CreateSystem<Highest>();
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"P4.Setup", "P4.OnUnpaused"}));
    EXPECT_EQ(Systems::All().back().System.get(), created) << "no re-sort, whatever the priority";

    calls.clear();
    Low* existing = Systems::Get<Low>();
    EXPECT_EQ(Systems::CreateSystem<Low>(), nullptr);
    EXPECT_EQ(Systems::Get<Low>(), existing);
    EXPECT_TRUE(calls.empty());
}

TEST_F(SystemsTest, DestroySystemPausesCleansUpAndRemoves) {
    RegisterSystem<Low>("Tests.Low");
    RegisterSystem<High>("Tests.High");
    StartRegistry();
    calls.clear();
    Systems::DestroySystem<Low>();
    Systems::DestroySystem<Highest>();
    EXPECT_EQ(calls, (std::vector<std::string>{"P1.OnPaused", "P1.Cleanup"}));
    EXPECT_EQ(Systems::Get<Low>(), nullptr);
    EXPECT_EQ(Systems::All().size(), 1u);
}

TEST_F(SystemsTest, AFailingSetupEndsStartUpSilentlyAndIsNotRetried) {
    std::vector<std::string> lines;
    Engine::Log::Sink previous = Engine::Log::SetSink([&](Engine::Log::Level, std::string_view l) { lines.emplace_back(l); });
    RegisterSystem<High>("Tests.High");
    RegisterSystem<ThrowingSetup>("Tests.ThrowingSetup");
    RegisterSystem<Low>("Tests.Low");
    Systems::OnStart();
    Systems::OnStart();
    Engine::Log::SetSink(previous);

    EXPECT_EQ(calls, std::vector<std::string>{"P2.Setup"}) << "later Setups and every OnUnpaused are skipped";
    EXPECT_EQ(Systems::All().size(), 3u) << "the systems already registered stay registered";
    EXPECT_TRUE(lines.empty());
}

TEST_F(SystemsTest, AFailingTickEndsThatFramesPassOnly) {
    RegisterSystem<ThrowingTick>("Tests.ThrowingTick");
    RegisterSystem<Ticking>("Tests.Ticking");
    StartRegistry();
    Engine::Log::Sink previous = Engine::Log::SetSink([](Engine::Log::Level, std::string_view) {});
    Step(2);
    Systems::Get<ThrowingTick>()->fail = false;
    Step(1);
    Engine::Log::SetSink(previous);
    EXPECT_EQ(Filter(".OnTick"), (std::vector<std::string>{"P7", "P7", "P7", "P5"}));
}

TEST_F(SystemsTest, SystemRoutinesRunOnTheDriver) {
    RegisterSystem<Low>("Tests.Low");
    Systems::OnStart();
    auto routine = []() -> Engine::Routine {
        co_await Engine::NextFrame();
        calls.push_back("routine resumed");
    };
    EXPECT_THROW(Systems::Get<Low>()->StartRoutine(routine()), Engine::InvalidOperationError);

    Systems::OnPreSceneLoad();
    Engine::SceneManager::CreateScene("Test");
    calls.clear();
    Systems::Get<Low>()->StartRoutine(routine());
    Step();
    EXPECT_EQ(Filter(" resumed"), std::vector<std::string>{"routine"});
}

} // namespace
