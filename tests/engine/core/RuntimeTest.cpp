#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "tests/engine/EngineTestFixture.h"

namespace {

using namespace EngineTests;
using Engine::GameObject;
using Engine::Runtime;
using Engine::Time;
using testing::ElementsAre;
using testing::HasSubstr;

class RuntimeTest : public EngineTest {
protected:
    RuntimeTest() {
        AddProbe("Object", "object");
        Engine::SceneManager::DontDestroyOnLoad(AddProbe("Kept", "kept").GetGameObject());
        Engine::Application::Quitting().Add([this] { journal.Write("quitting"); });
        journal.Take();
    }
};

TEST_F(RuntimeTest, ShutdownRaisesQuittingOnceBeforeTheObjectsAreDestroyed) {
    Engine::Ref<GameObject> kept(GameObject::Find("Kept"));

    runtime->Shutdown();
    runtime->Shutdown();

    EXPECT_THAT(journal.Take(), ElementsAre("quitting", "object.OnDisable", "object.OnDestroy", "kept.OnDisable",
                                            "kept.OnDestroy"));
    EXPECT_TRUE(runtime->IsShutDown());
    EXPECT_FALSE(kept);

    runtime.reset();
    EXPECT_THAT(journal.Take(), testing::IsEmpty());
}

TEST_F(RuntimeTest, DestroyingARunningRuntimeShutsItDown) {
    runtime.reset();

    EXPECT_THAT(journal.Take(), ElementsAre("quitting", "object.OnDisable", "object.OnDestroy", "kept.OnDisable",
                                            "kept.OnDestroy"));
    EXPECT_EQ(Runtime::TryCurrent(), nullptr);
}

TEST_F(RuntimeTest, AFailingQuittingHandlerIsLoggedAndTheShutdownGoesOn) {
    Engine::Application::Quitting().Add([] { throw std::runtime_error("quitting failed"); });

    runtime->Shutdown();

    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("quitting failed"));
    EXPECT_THAT(journal.Take(), testing::Contains("kept.OnDestroy"));
}

TEST_F(RuntimeTest, AQuittingHandlerThatShutsDownDoesNotRaiseQuittingAgain) {
    Engine::Application::Quitting().Add([this] { runtime->Shutdown(); });

    runtime->Shutdown();

    const std::vector<std::string> lines = journal.Take();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "quitting"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "kept.OnDestroy"), 1);
    EXPECT_TRUE(runtime->IsShutDown());
}

TEST_F(RuntimeTest, StepAfterShutdownIsAnInvalidOperation) {
    runtime->Shutdown();

    EXPECT_THROW(Step(), Engine::InvalidOperationError);
}

TEST_F(RuntimeTest, OnlyOneRuntimeExistsAtATime) {
    EXPECT_THROW(Runtime second, Engine::InvalidOperationError);
    EXPECT_EQ(&Runtime::Current(), runtime.get());

    runtime.reset();
    EXPECT_THROW(Runtime::Current(), Engine::InvalidOperationError);
    Runtime next;
    EXPECT_EQ(&Runtime::Current(), &next);
}

TEST_F(RuntimeTest, QuitIsARequestTheLoopReads) {
    EXPECT_FALSE(Engine::Application::IsQuitRequested());

    Engine::Application::Quit();

    EXPECT_TRUE(Engine::Application::IsQuitRequested());
    EXPECT_FALSE(runtime->IsShutDown());
}

struct ClockCase {
    float timeScale;
    float step;
};

void PrintTo(const ClockCase& clock, std::ostream* out) {
    *out << "steps of " << clock.step << " at scale " << clock.timeScale;
}

using ClockTest = EngineTest;

class TimeTest : public EngineTest, public testing::WithParamInterface<ClockCase> {};

TEST_P(TimeTest, GameTimeAdvancesByTheScaledStepAndRealTimeByTheStep) {
    const ClockCase& clock = GetParam();
    Time::SetTimeScale(clock.timeScale);

    Step(3, clock.step);

    EXPECT_FLOAT_EQ(Time::DeltaTime(), clock.step * clock.timeScale);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), clock.step);
    EXPECT_FLOAT_EQ(Time::GameTime(), 3 * clock.step * clock.timeScale);
    EXPECT_FLOAT_EQ(Time::UnscaledTime(), 3 * clock.step);
    EXPECT_EQ(Time::FrameCount(), 3);
    EXPECT_EQ(Time::TimeScale(), clock.timeScale);
}

INSTANTIATE_TEST_SUITE_P(Clocks, TimeTest,
                         testing::Values(ClockCase{1.0f, 0.25f}, ClockCase{0.5f, 0.25f}, ClockCase{0.0f, 0.125f},
                                         ClockCase{3.0f, 1.0f / 64}));

TEST_F(ClockTest, TheClocksStartAtZeroAndScaleChangesApplyToLaterFrames) {
    EXPECT_EQ(Time::FrameCount(), 0);
    EXPECT_EQ(Time::GameTime(), 0.0f);
    EXPECT_EQ(Time::TimeScale(), 1.0f);

    Step(1, 0.5f);
    Time::SetTimeScale(2.0f);
    Step(1, 0.5f);

    EXPECT_FLOAT_EQ(Time::GameTime(), 1.5f);
    EXPECT_FLOAT_EQ(Time::UnscaledTime(), 1.0f);
}

TEST_F(ClockTest, ANegativeOrUndefinedTimeScaleIsAnArgumentError) {
    Time::SetTimeScale(0.5f);

    EXPECT_THROW(Time::SetTimeScale(-0.1f), Engine::ArgumentError);
    EXPECT_THROW(Time::SetTimeScale(std::numeric_limits<float>::quiet_NaN()), Engine::ArgumentError);

    EXPECT_EQ(Time::TimeScale(), 0.5f);
}

} // namespace
