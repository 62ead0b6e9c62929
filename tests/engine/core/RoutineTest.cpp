#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "tests/engine/EngineTestFixture.h"

namespace {

using namespace EngineTests;
using Engine::GameObject;
using Engine::Ref;
using Engine::Routine;
using Engine::RoutineId;
using Engine::Time;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

std::string AtFrame(const std::string& what) { return what + " @" + std::to_string(Time::FrameCount()); }

// Writes "<name> freed" when the routine frame holding it is destroyed.
struct Sentinel {
    Journal& journal;
    std::string name;
    ~Sentinel() { journal.Write(name + " freed"); }
};

Routine Frames(Journal& journal, std::string name, int frames) {
    journal.Write(AtFrame(name + " begin"));
    for (int i = 0; i < frames; ++i) {
        co_await Engine::NextFrame();
        journal.Write(AtFrame(name + " resumed"));
    }
    journal.Write(name + " end");
}

Routine Grandchild(Journal& journal) {
    journal.Write("grandchild begin");
    co_await Engine::NextFrame();
    journal.Write(AtFrame("grandchild end"));
}

Routine Child(Journal& journal) {
    journal.Write("child begin");
    co_await Grandchild(journal);
    journal.Write(AtFrame("child after grandchild"));
    co_await Engine::NextFrame();
    journal.Write(AtFrame("child end"));
}

Routine Parent(Journal& journal) {
    journal.Write("parent begin");
    co_await Child(journal);
    journal.Write(AtFrame("parent end"));
}

Routine Failing(bool waitFirst) {
    if (waitFirst) {
        co_await Engine::NextFrame();
    }
    throw std::runtime_error("routine failed");
}

Routine Relaying(bool waitFirst) { co_await Failing(waitFirst); }

Routine Catching(Journal& journal, bool waitFirst, bool throughRelay) {
    try {
        if (throughRelay) {
            co_await Relaying(waitFirst);
        } else {
            co_await Failing(waitFirst);
        }
        journal.Write("not caught");
    } catch (const std::runtime_error& error) {
        journal.Write(AtFrame(std::string("caught ") + error.what()));
    }
    co_await Engine::NextFrame();
    journal.Write("parent goes on");
}

Routine WatchedChild(Journal& journal) {
    Sentinel sentinel{journal, "inner"};
    co_await Engine::Seconds(100.0f);
    journal.Write("inner after wait");
}

Routine Watched(Journal& journal) {
    Sentinel sentinel{journal, "outer"};
    co_await WatchedChild(journal);
    journal.Write("outer after wait");
}

// A behaviour that only hosts routines.
class Host : public Engine::Behaviour {};

class RoutineTest : public EngineTest {
protected:
    RoutineTest() : host(GameObject::Create("Host").AddComponent<Host>()) {
        runtime->Routines().SetErrorHandler(
            [this](std::exception_ptr error) { routineErrors.push_back(Engine::DescribeException(error)); });
        journal.Take();
    }

    // Steps until the journal gets a line, at most `limit` frames; the frames it took, or 0.
    int StepsUntilWritten(int limit, float seconds = Frame) {
        for (int frame = 1; frame <= limit; ++frame) {
            Step(1, seconds);
            if (!journal.Take().empty()) {
                return frame;
            }
        }
        return 0;
    }

    Host& host;
    std::vector<std::string> routineErrors;
    bool ready = false;
    RoutineId selfId;
};

TEST_F(RoutineTest, AStartedRoutineRunsAtOnceUpToItsFirstWait) {
    const RoutineId id = host.StartRoutine(Frames(journal, "r", 2));

    EXPECT_THAT(journal.Take(), ElementsAre("r begin @0"));
    EXPECT_TRUE(id);
    EXPECT_TRUE(runtime->Routines().IsRunning(id));

    Step();
    EXPECT_THAT(journal.Take(), Contains("r resumed @1"));
    Step();
    EXPECT_THAT(journal.Take(), Contains("r end"));
    EXPECT_FALSE(runtime->Routines().IsRunning(id));
    EXPECT_EQ(runtime->Routines().Count(), 0u);
}

TEST_F(RoutineTest, ARoutineWithoutWaitsEndsInsideStartRoutine) {
    const RoutineId id = host.StartRoutine(Frames(journal, "r", 0));

    EXPECT_THAT(journal.Take(), ElementsAre("r begin @0", "r end"));
    EXPECT_FALSE(id);
    EXPECT_EQ(runtime->Routines().Count(), 0u);
}

// Where in a frame a routine is started: it never resumes in that same frame.
class RoutineStartPointTest : public RoutineTest, public testing::WithParamInterface<Engine::PlayerLoopPhase> {};

TEST_P(RoutineStartPointTest, NextFrameResumesOnTheFollowingFrameOnly) {
    const Engine::PlayerLoopPhase phase = GetParam();
    bool started = false;
    Engine::PlayerLoop::Add(phase, this, [&] {
        if (!started) {
            started = true;
            host.StartRoutine(Frames(journal, "r", 1));
        }
    });

    Step();
    EXPECT_THAT(journal.Take(), ElementsAre("r begin @1"));

    Step();
    EXPECT_THAT(journal.Take(), ElementsAre("r resumed @2", "r end"));
}

INSTANTIATE_TEST_SUITE_P(Phases, RoutineStartPointTest,
                         testing::Values(Engine::PlayerLoopPhase::Input, Engine::PlayerLoopPhase::PreUpdate,
                                         Engine::PlayerLoopPhase::Update, Engine::PlayerLoopPhase::Routines,
                                         Engine::PlayerLoopPhase::LateUpdate, Engine::PlayerLoopPhase::Render));

TEST_F(RoutineTest, ARoutineStartedInUpdateResumesOnTheNextFrame) {
    Probe& probe = AddProbe("Probe", "host");
    journal.Take();
    probe.onUpdate = [this](Probe& self) {
        if (Time::FrameCount() == 1) {
            self.StartRoutine(Frames(journal, "r", 2));
        }
    };

    Step(3);

    EXPECT_THAT(journal.Take(), ElementsAre("host.Start", "host.Update", "r begin @1", "host.LateUpdate",
                                            "host.Update", "r resumed @2", "host.LateUpdate", "host.Update",
                                            "r resumed @3", "r end", "host.LateUpdate"));
}

struct TimedWait {
    bool realTime;
    float timeScale;
    int expectedSteps; // 0: not within the limit
};

void PrintTo(const TimedWait& wait, std::ostream* out) {
    *out << (wait.realTime ? "RealSeconds" : "Seconds") << " at scale " << wait.timeScale;
}

class TimedWaitTest : public RoutineTest, public testing::WithParamInterface<TimedWait> {};

Routine WaitHalfASecond(Journal& journal, bool realTime) {
    if (realTime) {
        co_await Engine::RealSeconds(0.5f);
    } else {
        co_await Engine::Seconds(0.5f);
    }
    journal.Write("waited");
}

TEST_P(TimedWaitTest, WaitsEndAfterTheirTimeOnTheirClock) {
    const TimedWait& wait = GetParam();
    Engine::Time::SetTimeScale(wait.timeScale);

    host.StartRoutine(WaitHalfASecond(journal, wait.realTime));

    EXPECT_EQ(StepsUntilWritten(20, 0.125f), wait.expectedSteps);
}

INSTANTIATE_TEST_SUITE_P(Clocks, TimedWaitTest,
                         testing::Values(TimedWait{false, 1.0f, 4}, TimedWait{false, 0.5f, 8},
                                         TimedWait{false, 2.0f, 2}, TimedWait{false, 0.0f, 0},
                                         TimedWait{true, 1.0f, 4}, TimedWait{true, 0.0f, 4},
                                         TimedWait{true, 4.0f, 4}));

Routine WaitUntil(Journal& journal, std::function<bool()> ready) {
    co_await Engine::Until(std::move(ready));
    journal.Write(AtFrame("ready"));
}

TEST_F(RoutineTest, UntilResumesOnTheFirstFrameItsConditionHolds) {
    int checks = 0;
    host.StartRoutine(WaitUntil(journal, [this, &checks] {
        ++checks;
        return ready;
    }));

    EXPECT_EQ(StepsUntilWritten(3), 0);
    EXPECT_EQ(checks, 3);

    ready = true;
    Step();
    EXPECT_THAT(journal.Take(), ElementsAre("ready @4"));
}

TEST_F(RoutineTest, AConditionThatDeactivatesTheHostEndsTheRoutineSafely) {
    host.StartRoutine(WaitUntil(journal, [this] {
        host.GetGameObject().SetActive(false);
        return true;
    }));

    Step(2);

    EXPECT_THAT(journal.Take(), IsEmpty());
    EXPECT_EQ(runtime->Routines().Count(), 0u);
}

Routine LoadLevel(Journal& journal) {
    co_await Engine::SceneManager::LoadSceneAsync("Level", Engine::LoadSceneMode::Additive);
    journal.Write(AtFrame(Engine::SceneManager::GetSceneByName("Level").IsLoaded() ? "level loaded" : "too early"));
}

TEST_F(RoutineTest, AwaitingAnAsyncOperationResumesOnceItIsDone) {
    Engine::SceneManager::RegisterSceneBuilder("Level", [](Engine::Scene) {});

    host.StartRoutine(LoadLevel(journal));
    Step(3);

    // The load completes after the routines of frame 1, so the routine sees it in frame 2.
    EXPECT_THAT(journal.Take(), Contains("level loaded @2"));
}

TEST_F(RoutineTest, AnAwaitedRoutineRunsToItsEndBeforeItsParentGoesOn) {
    const RoutineId id = host.StartRoutine(Parent(journal));
    EXPECT_THAT(journal.Take(), ElementsAre("parent begin", "child begin", "grandchild begin"));

    Step();
    EXPECT_THAT(journal.Take(), ElementsAre("grandchild end @1", "child after grandchild @1"));
    EXPECT_TRUE(runtime->Routines().IsRunning(id));

    Step();
    EXPECT_THAT(journal.Take(), ElementsAre("child end @2", "parent end @2"));
    EXPECT_FALSE(runtime->Routines().IsRunning(id));
}

struct FailureCase {
    bool waitFirst;
    bool throughRelay;
};

void PrintTo(const FailureCase& failure, std::ostream* out) {
    *out << (failure.waitFirst ? "after a wait" : "before any wait")
         << (failure.throughRelay ? ", two levels down" : ", one level down");
}

class RoutineFailureTest : public RoutineTest, public testing::WithParamInterface<FailureCase> {};

TEST_P(RoutineFailureTest, AnAwaitingRoutineCanCatchWhatItsChildThrows) {
    const FailureCase& failure = GetParam();

    host.StartRoutine(Catching(journal, failure.waitFirst, failure.throughRelay));
    Step(2);

    const std::string caught = failure.waitFirst ? "caught routine failed @1" : "caught routine failed @0";
    EXPECT_THAT(journal.Take(), ElementsAre(caught, "parent goes on"));
    EXPECT_THAT(routineErrors, IsEmpty());
    EXPECT_EQ(runtime->Routines().Count(), 0u);
}

TEST_P(RoutineFailureTest, WhatNobodyCatchesReachesTheErrorHandler) {
    const FailureCase& failure = GetParam();

    const RoutineId id =
        host.StartRoutine(failure.throughRelay ? Relaying(failure.waitFirst) : Failing(failure.waitFirst));
    EXPECT_EQ(routineErrors.size(), failure.waitFirst ? 0u : 1u);
    Step(2);

    EXPECT_THAT(routineErrors, ElementsAre("routine failed"));
    EXPECT_FALSE(runtime->Routines().IsRunning(id));
    EXPECT_EQ(runtime->Routines().Count(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Depths, RoutineFailureTest,
                         testing::Values(FailureCase{false, false}, FailureCase{true, false},
                                         FailureCase{false, true}, FailureCase{true, true}));

TEST_F(RoutineTest, WithoutAnErrorHandlerAnUncaughtFailureIsLogged) {
    runtime->Routines().SetErrorHandler(nullptr);

    host.StartRoutine(Failing(true));
    Step();

    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], testing::HasSubstr("routine failed"));
}

// Ways a routine's host goes away; each frees the routine's frames without resuming them.
enum class HostEnd { DestroyObject, DestroyBehaviour, DeactivateObject, DeactivateParent };

std::string HostEndName(const testing::TestParamInfo<HostEnd>& info) {
    switch (info.param) {
    case HostEnd::DestroyObject: return "DestroyObject";
    case HostEnd::DestroyBehaviour: return "DestroyBehaviour";
    case HostEnd::DeactivateObject: return "DeactivateObject";
    case HostEnd::DeactivateParent: return "DeactivateParent";
    }
    return "Unknown";
}

class RoutineHostEndTest : public RoutineTest, public testing::WithParamInterface<HostEnd> {};

TEST_P(RoutineHostEndTest, ARoutineDiesWithItsHost) {
    GameObject& parent = GameObject::Create("Parent");
    GameObject& object = GameObject::Create("Object", parent.GetTransform());
    Probe& owner = object.AddComponent<Probe>(journal, "owner");
    owner.StartRoutine(Watched(journal));
    journal.Take();

    switch (GetParam()) {
    case HostEnd::DestroyObject: Engine::Object::Destroy(&object); break;
    case HostEnd::DestroyBehaviour: Engine::Object::Destroy(&owner); break;
    case HostEnd::DeactivateObject: object.SetActive(false); break;
    case HostEnd::DeactivateParent: parent.SetActive(false); break;
    }
    Ref<GameObject> objectRef(object);
    Step(2);
    Engine::Time::SetTimeScale(10000.0f); // from now on the wait would be over at once
    parent.SetActive(true);
    if (objectRef) {
        objectRef->SetActive(true);
    }
    Step(2);

    std::vector<std::string> freed;
    for (const std::string& line : journal.Take()) {
        EXPECT_EQ(line.find("after wait"), std::string::npos) << line;
        if (line.find("freed") != std::string::npos) {
            freed.push_back(line);
        }
    }
    EXPECT_THAT(freed, UnorderedElementsAre("inner freed", "outer freed"));
    EXPECT_EQ(runtime->Routines().Count(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Ends, RoutineHostEndTest,
                         testing::Values(HostEnd::DestroyObject, HostEnd::DestroyBehaviour, HostEnd::DeactivateObject,
                                         HostEnd::DeactivateParent),
                         HostEndName);

TEST_F(RoutineTest, DeactivationFreesTheRoutineAtOnce) {
    host.StartRoutine(Watched(journal));

    host.GetGameObject().SetActive(false);

    EXPECT_THAT(journal.Take(), Contains("outer freed"));
}

TEST_F(RoutineTest, DisablingOnlyTheBehaviourKeepsItsRoutinesRunning) {
    host.StartRoutine(Frames(journal, "r", 2));
    host.SetEnabled(false);
    journal.Take();

    Step(2);

    EXPECT_THAT(journal.Take(), ElementsAre("r resumed @1", "r resumed @2", "r end"));
}

Routine Deactivating(Journal& journal, Engine::Behaviour& host) {
    Sentinel sentinel{journal, "deactivating"};
    co_await Engine::NextFrame();
    host.GetGameObject().SetActive(false);
    journal.Write("deactivated");
    co_await Engine::NextFrame();
    journal.Write("after deactivation");
}

TEST_F(RoutineTest, ARoutineThatDeactivatesItsOwnObjectEndsAtItsNextWait) {
    host.StartRoutine(Deactivating(journal, host));

    Step();
    EXPECT_THAT(journal.Take(), ElementsAre("deactivated", "deactivating freed"));

    host.GetGameObject().SetActive(true);
    Step(2);
    EXPECT_THAT(journal.Take(), IsEmpty());
}

Routine SelfStopping(Journal& journal, Engine::Behaviour& host, const RoutineId& id) {
    Sentinel sentinel{journal, "self"};
    co_await Engine::NextFrame();
    host.StopRoutine(id);
    journal.Write("stopped");
    co_await Engine::NextFrame();
    journal.Write("after stop");
}

TEST_F(RoutineTest, ARoutineCanStopItselfAndEndsAtItsNextWait) {
    selfId = host.StartRoutine(SelfStopping(journal, host, selfId));

    Step();
    EXPECT_THAT(journal.Take(), ElementsAre("stopped", "self freed"));
    EXPECT_FALSE(runtime->Routines().IsRunning(selfId));

    Step(2);
    EXPECT_THAT(journal.Take(), IsEmpty());
}

TEST_F(RoutineTest, StoppingFromOutsideFreesTheRoutineAtOnce) {
    const RoutineId watched = host.StartRoutine(Watched(journal));
    host.StartRoutine(Frames(journal, "other", 1));
    journal.Take();

    host.StopRoutine(watched);
    EXPECT_THAT(journal.Take(), UnorderedElementsAre("inner freed", "outer freed"));

    Step();
    EXPECT_THAT(journal.Take(), ElementsAre("other resumed @1", "other end"));

    host.StartRoutine(Watched(journal));
    host.StartRoutine(Watched(journal));
    journal.Take();
    host.StopAllRoutines();
    EXPECT_EQ(journal.Take().size(), 4u);
    EXPECT_EQ(runtime->Routines().Count(), 0u);
}

Routine Starter(Journal& journal, Engine::Behaviour& host) {
    co_await Engine::NextFrame();
    journal.Write("starter resumed");
    host.StartRoutine(Frames(journal, "inner", 1));
    journal.Write("starter goes on");
    co_await Engine::NextFrame();
    journal.Write(AtFrame("starter end"));
}

TEST_F(RoutineTest, ARoutineStartedByARoutineRunsAtOnceAndResumesOnTheNextFrame) {
    host.StartRoutine(Starter(journal, host));

    Step();
    EXPECT_THAT(journal.Take(), ElementsAre("starter resumed", "inner begin @1", "starter goes on"));

    Step();
    EXPECT_THAT(journal.Take(), ElementsAre("starter end @2", "inner resumed @2", "inner end"));
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsAnInvalidOperationAndNeverRunsTheRoutine) {
    host.GetGameObject().SetActive(false);

    EXPECT_THROW(host.StartRoutine(Frames(journal, "r", 1)), Engine::InvalidOperationError);

    EXPECT_THAT(journal.Take(), IsEmpty());
    EXPECT_EQ(runtime->Routines().Count(), 0u);
}

} // namespace
