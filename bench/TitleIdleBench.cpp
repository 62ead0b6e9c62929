// The still title screen: the real start-up to the title on the offscreen target at 1280 x 720,
// then the title left alone at 60 frames a second.
//   BM_TitleIdleCpu  cpu_percent: the process's CPU time as a share of one core over 10 s once
//                    the backdrop's map has come to rest (target: 1 %); drifting_cpu_percent:
//                    the same over the first 10 s, while the map still drifts in whole pixels;
//                    "drawn" and "drifting_drawn" count the frames drawn rather than skipped as
//                    unchanged, "built" and "drifting_built" the frames built from the scene
//                    (a frame with no change to the scene is not).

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
        // Runs the loop for `span`; the CPU share and the frames drawn.
        struct Measured {
            double cpuPercent;
            int drawn;
            int built;
        };
        auto measure = [&](std::chrono::seconds span) {
            const int drawnBefore = frames.FramesDrawn();
            const int builtBefore = frames.FramesBuilt();
            const auto start = std::chrono::steady_clock::now();
            const double cpuStart = ProcessCpuSeconds();
            while (std::chrono::steady_clock::now() - start < span) {
                runtime.Step(pacer.BeginFrame());
                pacer.EndFrame(frames.LastFrameDrawn() && renderer->PresentsWithVsync());
            }
            const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            return Measured{100.0 * (ProcessCpuSeconds() - cpuStart) / wall, frames.FramesDrawn() - drawnBefore,
                            frames.FramesBuilt() - builtBefore};
        };
        for (auto _ : state) {
            const Measured drifting = measure(std::chrono::seconds(10));
            measure(std::chrono::seconds(12)); // the map comes to rest 20 s after the title came
            const Measured resting = measure(std::chrono::seconds(10));
            state.counters["drifting_cpu_percent"] = drifting.cpuPercent;
            state.counters["drifting_drawn"] = drifting.drawn;
            state.counters["drifting_built"] = drifting.built;
            state.counters["cpu_percent"] = resting.cpuPercent;
            state.counters["drawn"] = resting.drawn;
            state.counters["built"] = resting.built;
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
