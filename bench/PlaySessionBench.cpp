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
#include <string>
#include <thread>
#include <vector>

#include "bench/BootedGame.h"
#include "engine/assets/AddressableImages.h"
#include "engine/core/Time.h"
#include "framework/core/GameStateSystem.h"
#include "game/quiz/QuestionManager.h"
#include "game/states/DailyScoreTargetState.h"
#include "game/states/GameSelectState.h"
#include "game/states/InGameState.h"
#include "game/states/PostGameState.h"
#include "game/states/PreGameState.h"

namespace {

// The scripted player answers this long after the question starts waiting.
constexpr float AnswerDelay = 0.6f;

double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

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
