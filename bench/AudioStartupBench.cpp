// Sound at start-up. The first frame is timed from a fresh runtime to the end of its first step,
// once with no sound and once with the audio device being opened and the front end's clips
// loaded, as the program does: the main thread only makes the output and names the clips, while
// the device opens and the clips decode on threads of their own. The full opening and decoding,
// waited for, are measured apart, to show what stays off the first frame. SDL's "dummy" audio
// driver stands in for a sound card (set SDL_AUDIODRIVER to measure another).

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/SdlAudioOutput.h"
#include "engine/core/Application.h"
#include "engine/core/Runtime.h"

namespace {

// The clips the title and game-selection screens play.
const std::vector<std::string> FrontEndClips = {
    "Audio/Clips/Music/FrontEnd",      "Audio/Clips/SFX/TransitionIn", "Audio/Clips/SFX/TransitionOut",
    "Audio/Clips/SFX/ButtonClick1",    "Audio/Clips/SFX/ButtonClick2", "Audio/Clips/SFX/ButtonSelect",
    "Audio/Clips/SFX/ButtonHover"};

void UseBuiltContent() {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    Engine::Application::SetContentRoot(ZEMLO_CONTENT_ROOT);
    Engine::AudioClips::SetFinder(nullptr);
}

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_FirstFrameSilent(benchmark::State& state) {
    UseBuiltContent();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        Engine::Runtime runtime;
        runtime.Step(1.0f / 60.0f);
        state.SetIterationTime(SecondsSince(start));
    }
}
BENCHMARK(BM_FirstFrameSilent)->UseManualTime()->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_FirstFrameWithSound(benchmark::State& state) {
    UseBuiltContent();
    for (auto _ : state) {
        std::vector<Engine::AudioClipPtr> clips;
        std::optional<Engine::SdlAudioOutput> output;
        const auto start = std::chrono::steady_clock::now();
        Engine::Runtime runtime;
        output.emplace();
        Engine::AudioOutput::SetCurrent(&*output);
        for (const std::string& name : FrontEndClips) {
            clips.push_back(Engine::AudioClips::Load(name));
        }
        runtime.Step(1.0f / 60.0f);
        state.SetIterationTime(SecondsSince(start));
        // Not timed: waiting for the opening and the decoding before everything goes.
        output->WaitUntilOpened();
        for (const Engine::AudioClipPtr& clip : clips) {
            benchmark::DoNotOptimize(clip->Decoded().Frames());
        }
        Engine::AudioOutput::SetCurrent(nullptr);
        output.reset();
    }
}
BENCHMARK(BM_FirstFrameWithSound)->UseManualTime()->Iterations(20)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_OpenAudioDeviceWaited(benchmark::State& state) {
    UseBuiltContent();
    for (auto _ : state) {
        Engine::SdlAudioOutput output;
        output.WaitUntilOpened();
        benchmark::DoNotOptimize(output.IsOpen());
    }
}
BENCHMARK(BM_OpenAudioDeviceWaited)->Iterations(20)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_DecodeFrontEndClipsWaited(benchmark::State& state) {
    UseBuiltContent();
    for (auto _ : state) {
        std::vector<Engine::AudioClipPtr> clips;
        for (const std::string& name : FrontEndClips) {
            clips.push_back(Engine::AudioClips::Load(name));
        }
        for (const Engine::AudioClipPtr& clip : clips) {
            benchmark::DoNotOptimize(clip->Decoded().Frames());
        }
    }
}
BENCHMARK(BM_DecodeFrontEndClipsWaited)->Iterations(20)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
