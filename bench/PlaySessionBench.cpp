// One 25-question session of the capital-cities mode played by a scripted player on the virtual
// clock, through the booted game (every system ticking, the content loaded from the built
// bundles) with the real tables, pictures and save game on a store in the temporary folder. Two figures, both main-thread CPU time:
//   cpuPerFrameMs     the mean of a frame during the session (phases, countdown, answers, rules);
//                     the pictures decode on a worker thread and are not in it
//   endOfGameFrameMs  the frame that finishes the session: statistics, the save written, the
//                     leaderboard post, the achievement reports, the change to the results
// The iteration time reported is cpuPerFrameMs.

#include <benchmark/benchmark.h>
#include <time.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/assets/AddressableImages.h"
#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "engine/core/StartupSequence.h"
#include "engine/core/Time.h"
#include "engine/storage/PersistentStore.h"
#include "framework/core/GameStateSystem.h"
#include "framework/core/Systems.h"
#include "framework/loading/Libraries.h"
#include "framework/platform/OnlineServices.h"
#include "game/EntryPoint.h"
#include "game/ZemloApplication.h"
#include "game/quiz/QuestionManager.h"
#include "game/services/PrimarySaveGame.h"
#include "game/services/ZemloSaveGame.h"
#include "game/states/DailyScoreTargetState.h"
#include "game/states/GameSelectState.h"
#include "game/states/InGameState.h"
#include "game/states/PostGameState.h"
#include "game/states/PreGameState.h"
#include "game/states/TitleState.h"
#include "tests/support/TemporaryDirectory.h"

namespace {

constexpr float FrameTime = 1.0f / 60.0f;
// The scripted player answers this long after the question starts waiting.
constexpr float AnswerDelay = 0.6f;

double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The game booted over a new store, signed in, at the game selection.
class BootedGame {
public:
    BootedGame() : folder("zemlo-play-bench"), store(folder.Path()) {
        Korvo::Systems::ResetForTests();
        EntryPoint::ResetForTests();
        Korvo::OnlineServices::ResetForTests();
        store.MakeCurrent();
        Engine::Application::SetContentRoot(ZEMLO_CONTENT_ROOT);
        runtime = std::make_unique<Engine::Runtime>();
        Engine::StartupSequence startup;
        ZemloApplication::Prepare(startup);
        startup.Run(ZemloApplication::FirstScene);
        // The front end loads (the tables with it) and enters the title.
        StepUntil<GameStates::TitleState>();
        const std::shared_ptr<ZemloSaveGame> saveGame = PrimarySaveGame::Get();
        if (!saveGame) {
            throw std::runtime_error("no save game after signing in");
        }
        saveGame->userAge = ZemloSaveGame::UserAge::SixteenOrAbove;
        saveGame->dataCollectionChoice = ZemloSaveGame::DataCollectionChoice::ConsentNotGiven;
        saveGame->personalisedAdsChoice = ZemloSaveGame::DataCollectionChoice::ConsentNotGiven;
        States().GetState<GameStates::TitleState>().ProceedToNextState();
    }
    ~BootedGame() {
        QuestionManager::Cleanup();
        Korvo::Loading::Libraries::ResetForTests();
        runtime.reset();
        Korvo::Systems::ResetForTests();
        EntryPoint::ResetForTests();
        Korvo::OnlineServices::ResetForTests();
    }

    static Korvo::GameStateSystem& States() { return *Korvo::Systems::Get<Korvo::GameStateSystem>(); }
    void Step() { runtime->Step(FrameTime); }
    template <class T>
    void StepUntil() {
        for (int frames = 0; frames < 10000; ++frames) {
            if (dynamic_cast<T*>(States().CurrentGameState()) != nullptr) {
                return;
            }
            Step();
        }
        throw std::runtime_error("the game never reached the state");
    }

private:
    TemporaryDirectory folder;
    Engine::PersistentStore store;
    std::unique_ptr<Engine::Runtime> runtime;
};

void BM_PlaySession(benchmark::State& state) {
    BootedGame game;
    Korvo::GameStateSystem& states = BootedGame::States();
    auto& inGame = states.GetState<GameStates::InGameState>();
    double sessionFrames = 0.0;
    double sessionCpu = 0.0;
    double endOfGameCpu = 0.0;
    for (auto _ : state) {
        states.GetState<GameStates::GameSelectState>().ProceedToNextState("capitalcities");
        states.GetState<GameStates::PreGameState>().ProceedToNextState(false);
        // The back end's loading is not part of the session's frames.
        game.StepUntil<GameStates::InGameState>();
        double cpu = 0.0;
        int frames = 0;
        while (states.CurrentGameState() == &inGame) {
            const double start = ThreadCpuSeconds();
            if (inGame.GetQuizState() == QuizState::WaitingForUserResponse &&
                Engine::Time::GameTime() - inGame.timeOfLastStateChange > AnswerDelay) {
                inGame.AnswerButtonPressed(QuestionManager::GetCurrentQuestion().correctAnswerIndex);
            }
            game.Step();
            const double spent = ThreadCpuSeconds() - start;
            if (states.CurrentGameState() == &inGame) {
                cpu += spent;
                ++frames;
            } else {
                endOfGameCpu += spent;
            }
            if (Engine::AddressableImages::PendingLoads() > 0) {
                state.PauseTiming();
                std::this_thread::sleep_for(std::chrono::microseconds(100));
                state.ResumeTiming();
            }
        }
        state.SetIterationTime(cpu / frames);
        sessionCpu += cpu;
        sessionFrames += frames;
        states.GetState<GameStates::PostGameState>().ProceedToNextState();
        states.GetState<GameStates::DailyScoreTargetState>().QuitToGameSelectState();
        game.Step();
    }
    const auto sessions = static_cast<double>(state.iterations());
    state.counters["cpuPerFrameMs"] = sessionCpu / sessionFrames * 1e3;
    state.counters["endOfGameFrameMs"] = endOfGameCpu / sessions * 1e3;
    state.counters["framesPerSession"] = sessionFrames / sessions;
}
BENCHMARK(BM_PlaySession)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(3)->ReportAggregatesOnly(true);

} // namespace
