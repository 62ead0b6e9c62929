// The game's two loading operations on the built content (bundles packed by the build), each
// from a warm page cache, the frames stepped as fast as they run:
//   BM_FrontendLoad  start-up (registry, systems, first scene) until the title state is current
//   BM_BackendLoad   the back end's request from the title (capital-cities mode) until the
//                    in-game state is current; the way back to the front end is not timed
//   BM_BackendLoadGlobe  the same for the globe mode, which also loads the Earth
// Wall-clock time per operation; "frames" is how many frames it spans.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "engine/core/StartupSequence.h"
#include "engine/storage/PersistentStore.h"
#include "framework/core/GameStateSystem.h"
#include "framework/core/Systems.h"
#include "framework/language/Localisation.h"
#include "framework/loading/Libraries.h"
#include "framework/platform/OnlineServices.h"
#include "game/EntryPoint.h"
#include "game/ZemloApplication.h"
#include "game/quiz/CapitalCities.h"
#include "game/quiz/Globe.h"
#include "game/quiz/QuestionManager.h"
#include "game/states/InGameState.h"
#include "game/states/LoadingToBackendState.h"
#include "game/states/LoadingToFrontendState.h"
#include "game/states/TitleState.h"
#include "tests/support/TemporaryDirectory.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr float FrameTime = 1.0f / 60.0f;

class Game {
public:
    Game() : folder("zemlo-loading-bench"), store(folder.Path()) {
        store.MakeCurrent();
        Engine::Application::SetContentRoot(ZEMLO_CONTENT_ROOT);
    }
    ~Game() { Stop(); }

    // Boots the program; returns the frames stepped until the title state was current.
    int BootToTitle() {
        Korvo::Systems::ResetForTests();
        EntryPoint::ResetForTests();
        Korvo::OnlineServices::ResetForTests();
        Korvo::Language::Localisation::ResetForTests();
        Korvo::Loading::Libraries::ResetForTests();
        runtime = std::make_unique<Engine::Runtime>();
        Engine::StartupSequence startup;
        ZemloApplication::Prepare(startup);
        startup.Run(ZemloApplication::FirstScene);
        return StepUntil<GameStates::TitleState>();
    }

    void Stop() {
        if (!runtime) {
            return;
        }
        if (States().CurrentGameState() == &States().GetState<GameStates::InGameState>()) {
            States().ChangeState<GameStates::TitleState>();
        }
        QuestionManager::Cleanup();
        Korvo::Loading::Libraries::ResetForTests();
        runtime.reset();
        Korvo::Systems::ResetForTests();
        EntryPoint::ResetForTests();
        Korvo::OnlineServices::ResetForTests();
    }

    template <class T>
    int StepUntil() {
        for (int frames = 0; frames < 10000; ++frames) {
            if (dynamic_cast<T*>(States().CurrentGameState()) != nullptr) {
                return frames;
            }
            runtime->Step(FrameTime);
        }
        throw std::runtime_error("the game never reached the state");
    }

    static Korvo::GameStateSystem& States() { return *Korvo::Systems::Get<Korvo::GameStateSystem>(); }

private:
    TemporaryDirectory folder;
    Engine::PersistentStore store;
    std::unique_ptr<Engine::Runtime> runtime;
};

void BM_FrontendLoad(benchmark::State& state) {
    Game game;
    double frames = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        frames += game.BootToTitle();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        state.PauseTiming();
        game.Stop();
        state.ResumeTiming();
    }
    state.counters["frames"] = frames / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FrontendLoad)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

template <class Mode>
void BackendLoad(benchmark::State& state) {
    Game game;
    game.BootToTitle();
    Korvo::GameStateSystem& states = Game::States();
    double frames = 0;
    for (auto _ : state) {
        states.GetState<GameStates::InGameState>().activeGameMode = std::make_unique<Mode>();
        const auto start = Clock::now();
        states.ChangeState<GameStates::LoadingToBackendState>();
        frames += game.StepUntil<GameStates::InGameState>();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        state.PauseTiming();
        // Back to the front end, which unloads the in-game content again.
        states.ChangeState<GameStates::LoadingToFrontendState>();
        game.StepUntil<GameStates::TitleState>();
        state.ResumeTiming();
    }
    state.counters["frames"] = frames / static_cast<double>(state.iterations());
}

void BM_BackendLoad(benchmark::State& state) { BackendLoad<GameModes::CapitalCities>(state); }
void BM_BackendLoadGlobe(benchmark::State& state) { BackendLoad<GameModes::Globe>(state); }
BENCHMARK(BM_BackendLoad)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_BackendLoadGlobe)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
