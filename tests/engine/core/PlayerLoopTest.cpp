#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "tests/engine/EngineTestFixture.h"

namespace {

using namespace EngineTests;
using Engine::PlayerLoop;
using Engine::PlayerLoopPhase;
using testing::ElementsAre;
using testing::HasSubstr;

using PlayerLoopTest = EngineTest;

Engine::Routine ResumeNextFrame(Journal& journal) {
    co_await Engine::NextFrame();
    journal.Write("routine resumed");
}

TEST_F(PlayerLoopTest, AFrameRunsItsPhasesInTheirFixedOrder) {
    Probe& probe = AddProbe("Probe", "probe");
    Probe& doomed = AddProbe("Doomed", "doomed");
    Engine::SceneManager::RegisterSceneBuilder("Level", [](Engine::Scene) {});
    Step();
    journal.Take();

    const std::vector<std::pair<PlayerLoopPhase, const char*>> phases{
        {PlayerLoopPhase::Input, "Input"},       {PlayerLoopPhase::PreUpdate, "PreUpdate"},
        {PlayerLoopPhase::Update, "Update"},     {PlayerLoopPhase::Routines, "Routines"},
        {PlayerLoopPhase::LateUpdate, "LateUpdate"}, {PlayerLoopPhase::AsyncOperations, "AsyncOperations"},
        {PlayerLoopPhase::Render, "Render"},     {PlayerLoopPhase::Destruction, "Destruction"}};
    // Added in reverse, so that the order comes from the phases, not from the additions.
    for (auto it = phases.rbegin(); it != phases.rend(); ++it) {
        const std::string name = it->second;
        PlayerLoop::Add(it->first, this, [this, name] { journal.Write("phase " + name); });
    }
    probe.StartRoutine(ResumeNextFrame(journal));
    Engine::SceneManager::LoadSceneAsync("Level", Engine::LoadSceneMode::Additive)
        ->completed.Add([this](Engine::AsyncOperation&) { journal.Write("load completed"); });
    Engine::Object::Destroy(&doomed.GetGameObject());

    Step();

    EXPECT_THAT(journal.Take(),
                ElementsAre("phase Input", "phase PreUpdate", "phase Update", "probe.Update", "doomed.Update",
                            "phase Routines", "routine resumed", "phase LateUpdate", "probe.LateUpdate",
                            "doomed.LateUpdate", "phase AsyncOperations", "load completed", "phase Render",
                            "phase Destruction", "doomed.OnDisable", "doomed.OnDestroy"));
}

TEST_F(PlayerLoopTest, PreUpdateCallbacksRunEveryFrameBeforeAnyUpdate) {
    AddProbe("Probe", "probe");
    journal.Take();
    int first = 0;
    int second = 0;
    PlayerLoop::Add(PlayerLoopPhase::PreUpdate, &first, [this] { journal.Write("first"); });
    PlayerLoop::Add(PlayerLoopPhase::PreUpdate, &second, [this] { journal.Write("second"); });

    Step(2);

    EXPECT_THAT(journal.Take(), ElementsAre("first", "second", "probe.Start", "probe.Update", "probe.LateUpdate",
                                            "first", "second", "probe.Update", "probe.LateUpdate"));
}

TEST_F(PlayerLoopTest, RemoveTakesAwayEveryCallbackOfItsMarkerOnly) {
    int removed = 0;
    int kept = 0;
    PlayerLoop::Add(PlayerLoopPhase::PreUpdate, &removed, [this] { journal.Write("removed pre"); });
    PlayerLoop::Add(PlayerLoopPhase::Render, &removed, [this] { journal.Write("removed render"); });
    PlayerLoop::Add(PlayerLoopPhase::PreUpdate, &kept, [this] { journal.Write("kept"); });

    PlayerLoop::Remove(&removed);
    PlayerLoop::Remove(&removed);
    Step();

    EXPECT_THAT(journal.Take(), ElementsAre("kept"));
    EXPECT_FALSE(PlayerLoop::Contains(&removed));
    EXPECT_TRUE(PlayerLoop::Contains(&kept));
}

TEST_F(PlayerLoopTest, AThrowingCallbackIsLoggedAndTheOthersStillRun) {
    int marker = 0;
    PlayerLoop::Add(PlayerLoopPhase::PreUpdate, &marker, [] { throw std::runtime_error("callback failed"); });
    PlayerLoop::Add(PlayerLoopPhase::PreUpdate, &marker, [this] { journal.Write("after"); });

    Step(2);

    EXPECT_THAT(journal.Take(), ElementsAre("after", "after"));
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_THAT(errors[0], HasSubstr("callback failed"));
}

TEST_F(PlayerLoopTest, ACallbackRemovedDuringItsPhaseDoesNotRunAndOneAddedWaitsForTheNextFrame) {
    int remover = 0;
    int victim = 0;
    int added = 0;
    PlayerLoop::Add(PlayerLoopPhase::PreUpdate, &remover, [&] {
        journal.Write("remover");
        PlayerLoop::Remove(&victim);
        if (!PlayerLoop::Contains(&added)) {
            PlayerLoop::Add(PlayerLoopPhase::PreUpdate, &added, [this] { journal.Write("added"); });
        }
    });
    PlayerLoop::Add(PlayerLoopPhase::PreUpdate, &victim, [this] { journal.Write("victim"); });

    Step(2);

    EXPECT_THAT(journal.Take(), ElementsAre("remover", "remover", "added"));
}

} // namespace
