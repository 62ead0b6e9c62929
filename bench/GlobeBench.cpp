// The globe mode's Earth in the booted game (the built bundles, the real tables), frames handed
// to the null renderer for a landscape (1280 x 720) or portrait (720 x 1280) screen:
//   BM_GlobeFrameInFlight  main-thread CPU of one frame while the camera flies between two
//                          countries in a practice session of the globe mode: every system and
//                          the in-game state, the flight and mini-map steps, and the frame built
//                          for both cameras (every mesh of the Earth projected, back faces culled,
//                          triangles sorted and batched, one country highlighted) (target: 2 ms);
//                          counters: triangles drawn per frame, and batches
//   BM_EarthLoad           wall-clock time of loading the Earth's bundle and scene from the game
//                          selection, as the globe mode's loading adds them, until the load is
//                          done (target: 40 ms); counters: the bytes of the Earth's meshes and
//                          textures, and how far the process's peak memory rose over the first load
// The iteration time reported is the figure with the target.

#include <benchmark/benchmark.h>
#include <time.h>

#include <chrono>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "bench/BootedGame.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderer.h"
#include "framework/loading/LoadingSystem.h"
#include "game/globe/GlobeCameraMovement.h"
#include "game/states/DailyScoreTargetState.h"
#include "game/states/FrontendContent.h"
#include "game/states/GameSelectState.h"
#include "game/states/InGameState.h"
#include "game/states/PostGameState.h"
#include "game/states/PreGameState.h"
#include "tests/support/PeakMemory.h"

namespace {

using Clock = std::chrono::steady_clock;

double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

template <class T>
bool IsCurrent() {
    return dynamic_cast<T*>(BootedGame::States().CurrentGameState()) != nullptr;
}

// Plays practice sessions of the globe mode, answering right at once, until a flight is under way.
void StepToAFlight(BootedGame& game) {
    Korvo::GameStateSystem& states = BootedGame::States();
    auto& inGame = states.GetState<GameStates::InGameState>();
    while (!IsCurrent<GameStates::InGameState>() || GlobeCameraMovement::AnimT >= 1.0f) {
        if (IsCurrent<GameStates::GameSelectState>()) {
            states.GetState<GameStates::GameSelectState>().ProceedToNextState("globe");
            states.GetState<GameStates::PreGameState>().ProceedToNextState(true);
        } else if (IsCurrent<GameStates::PostGameState>()) {
            states.GetState<GameStates::PostGameState>().ProceedToNextState();
        } else if (IsCurrent<GameStates::DailyScoreTargetState>()) {
            states.GetState<GameStates::DailyScoreTargetState>().QuitToGameSelectState();
        } else if (IsCurrent<GameStates::InGameState>() && inGame.GetQuizState() == QuizState::WaitingForUserResponse) {
            inGame.AnswerButtonPressed(QuestionManager::GetCurrentQuestion().correctAnswerIndex);
        }
        game.Step();
    }
}

void BM_GlobeFrameInFlight(benchmark::State& state) {
    BootedGame game;
    Engine::NullRenderer renderer({static_cast<int>(state.range(0)), static_cast<int>(state.range(1))});
    Engine::FrameRenderer frames(renderer);
    double triangles = 0.0;
    double batches = 0.0;
    for (auto _ : state) {
        StepToAFlight(game);
        const double start = ThreadCpuSeconds();
        game.Step();
        state.SetIterationTime(ThreadCpuSeconds() - start);
        for (const Engine::NullRenderer::RecordedBatch& batch : renderer.Batches()) {
            triangles += static_cast<double>(batch.indices.size() / 3);
        }
        batches += static_cast<double>(renderer.Batches().size());
    }
    // Out of play before this game is torn down: the run's end tells the current state nothing,
    // so the in-game state would stay subscribed to the quiz's events into the next run's game.
    BootedGame::States().GetState<GameStates::InGameState>().QuitToGameSelectState();
    game.StepUntil<GameStates::PreGameState>();
    const auto count = static_cast<double>(state.iterations());
    state.counters["triangles"] = triangles / count;
    state.counters["batches"] = batches / count;
}
BENCHMARK(BM_GlobeFrameInFlight)
    ->ArgNames({"width", "height"})
    ->Args({1280, 720})
    ->Args({720, 1280})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Loads the front end with `withEarth` or without it, stepping frames until the load is done.
void Load(BootedGame& game, bool withEarth) {
    using namespace GameStates::FrontendContent;
    std::vector<std::string> bundles = FrontendBundles;
    std::vector<std::string> scenes = FrontendScenes;
    if (withEarth) {
        bundles.push_back(EarthBundle);
        scenes.push_back(EarthScene);
    }
    bool done = false;
    Korvo::Systems::Get<Korvo::Loading::LoadingSystem>()->StartNewLoadOperationAsync(
        Korvo::Loading::LoadingParameters(std::move(bundles), std::move(scenes)), [&done] { done = true; },
        [](const std::string& message) { throw std::runtime_error("the Earth did not load: " + message); });
    for (int frame = 0; !done; ++frame) {
        if (frame == 10000) {
            throw std::runtime_error("the Earth's load never finished");
        }
        game.Step();
    }
}

// The bytes of every distinct mesh and texture of the Earth's renderers.
double EarthBytes() {
    const Engine::Scene earth = Engine::SceneManager::GetSceneByName(GameStates::FrontendContent::EarthScene);
    std::set<const void*> seen;
    double bytes = 0.0;
    for (Engine::GameObject* root : earth.GetRootGameObjects()) {
        for (const Engine::MeshRenderer* renderer : root->GetComponentsInChildren<Engine::MeshRenderer>(true)) {
            if (const auto& mesh = renderer->GetMesh(); mesh && seen.insert(mesh.get()).second) {
                bytes += static_cast<double>(mesh->Vertices().size() * sizeof(Engine::Vector3) +
                                             mesh->Colors().size() * sizeof(Engine::Color32) +
                                             mesh->UVs().size() * sizeof(Engine::Vector2) +
                                             mesh->Triangles().size() * sizeof(std::uint32_t));
            }
            if (const auto& texture = renderer->GetTexture(); texture && seen.insert(texture.get()).second) {
                bytes += static_cast<double>(texture->Width()) * texture->Height() * 4.0;
            }
        }
    }
    return bytes;
}

void BM_EarthLoad(benchmark::State& state) {
    BootedGame game;
    PeakMemory peak;
    const bool measuringPeak = peak.Start();
    double firstLoadPeakRise = 0.0;
    double bytes = 0.0;
    for (auto _ : state) {
        const auto start = Clock::now();
        Load(game, true);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        if (bytes == 0.0) {
            firstLoadPeakRise = measuringPeak ? static_cast<double>(peak.RiseBytes()) : -1.0;
            bytes = EarthBytes();
        }
        Load(game, false);
    }
    state.counters["earthMeshAndTextureMiB"] = bytes / (1024.0 * 1024.0);
    state.counters["firstLoadPeakRiseMiB"] = firstLoadPeakRise / (1024.0 * 1024.0);
}
BENCHMARK(BM_EarthLoad)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
