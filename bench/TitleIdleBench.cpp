// The still title screen: the real start-up to the title on the offscreen target at 1280 x 720,
// then 10 s of the title left alone at 60 frames a second (the backdrop's map drifting).
//   BM_TitleIdleCpu  the process's CPU time over those 10 s as a share of one core (target:
//                    1 %); "drawn" is how many of the frames were drawn rather than skipped
//                    as unchanged.

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>
#include <memory>
#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/render/FramePacer.h"
#include "engine/core/Runtime.h"
#include "engine/core/StartupSequence.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/storage/PersistentStore.h"
#include "framework/core/GameStateSystem.h"
#include "framework/core/Systems.h"
#include "framework/language/Localisation.h"
#include "framework/loading/Libraries.h"
#include "framework/platform/OnlineServices.h"
#include "game/EntryPoint.h"
#include "game/ZemloApplication.h"
#include "game/states/TitleState.h"
#include "tests/support/TemporaryDirectory.h"

namespace {

double ProcessCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void BM_TitleIdleCpu(benchmark::State& state) {
    TemporaryDirectory folder("zemlo-title-idle-bench");
    Engine::PersistentStore store(folder.Path());
    store.MakeCurrent();
    Engine::Application::SetContentRoot(ZEMLO_CONTENT_ROOT);
    Korvo::Systems::ResetForTests();
    EntryPoint::ResetForTests();
    Korvo::OnlineServices::ResetForTests();
    Korvo::Language::Localisation::ResetForTests();
    Korvo::Loading::Libraries::ResetForTests();
    {
        Engine::Runtime runtime;
        const std::unique_ptr<Engine::SdlRenderer> renderer = Engine::SdlRenderer::Offscreen({1280, 720});
        Engine::FrameRenderer frames(*renderer);
        Engine::StartupSequence startup;
        ZemloApplication::Prepare(startup);
        startup.Run(ZemloApplication::FirstScene);
        Engine::FramePacer pacer(60);
        auto* states = Korvo::Systems::Get<Korvo::GameStateSystem>();
        // To the title, and two seconds more for it and the backdrop to finish animating in.
        for (int frame = 0; frame < 600 && states->CurrentGameState() != &states->GetState<GameStates::TitleState>(); ++frame) {
            runtime.Step(pacer.BeginFrame());
            pacer.EndFrame(false);
        }
        if (states->CurrentGameState() != &states->GetState<GameStates::TitleState>()) {
            state.SkipWithError("the title never came");
            return;
        }
        for (int frame = 0; frame < 120; ++frame) {
            runtime.Step(pacer.BeginFrame());
            pacer.EndFrame(frames.LastFrameDrawn() && renderer->PresentsWithVsync());
        }
        for (auto _ : state) {
            const int drawnBefore = frames.FramesDrawn();
            const auto start = std::chrono::steady_clock::now();
            const double cpuStart = ProcessCpuSeconds();
            int framesRun = 0;
            while (std::chrono::steady_clock::now() - start < std::chrono::seconds(10)) {
                runtime.Step(pacer.BeginFrame());
                pacer.EndFrame(frames.LastFrameDrawn() && renderer->PresentsWithVsync());
                ++framesRun;
            }
            const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            state.counters["cpu_percent"] = 100.0 * (ProcessCpuSeconds() - cpuStart) / wall;
            state.counters["frames"] = framesRun;
            state.counters["drawn"] = frames.FramesDrawn() - drawnBefore;
        }
        runtime.Shutdown();
    }
    Korvo::Loading::Libraries::ResetForTests();
    Korvo::Systems::ResetForTests();
    EntryPoint::ResetForTests();
    Korvo::OnlineServices::ResetForTests();
}
BENCHMARK(BM_TitleIdleCpu)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace
