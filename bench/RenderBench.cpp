// Rendering: a canvas of 500 images (the size of a busy quiz screen) drawn frame after frame.
//   SteadyFrame     a whole frame of the loop when nothing changed: the scene is walked, the
//                   frame built and found equal to the last, nothing is drawn (target: 1 ms)
//   ChangingFrame   one image moves every frame: built, and handed to the null renderer
//   ChangingFrameOffscreen  the same through SDL's software renderer at 1280 x 720
//   IdleCpu         10 s of a still screen at 60 frames a second on the offscreen target: the
//                   process's CPU time over that span, as a share of one core (target: 2 %)

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasScaler.h"
#include "engine/render/FramePacer.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Image.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace {

constexpr int ImageCount = 500;
constexpr float FrameSeconds = 1.0f / 60.0f;

// A runtime with one canvas of ImageCount images in rows: most show sprites of one sheet
// texture, every fifth is a plain coloured rectangle, grouped in panels of 25.
class ImageCanvas {
public:
    ImageCanvas() {
        Engine::SceneManager::CreateScene("Bench");
        auto texture = Engine::Texture2D::Create(256, 256, Engine::TextureFormat::Rgba8);
        std::vector<std::shared_ptr<const Engine::Sprite>> sprites;
        for (int i = 0; i < 16; ++i) {
            sprites.push_back(std::make_shared<const Engine::Sprite>(texture, Engine::PixelRect{(i % 4) * 64, (i / 4) * 64, 64, 48}));
        }
        Engine::GameObject& canvas = Engine::GameObject::CreateUI("Canvas");
        canvas.AddComponent<Engine::Canvas>();
        auto& scaler = canvas.AddComponent<Engine::CanvasScaler>();
        scaler.SetScaleMode(Engine::CanvasScaleMode::ScaleWithScreenSize);
        scaler.SetReferenceResolution({1920, 1080});
        Engine::GameObject* panel = nullptr;
        for (int i = 0; i < ImageCount; ++i) {
            if (i % 25 == 0) {
                panel = &Engine::GameObject::CreateUI("Panel", canvas.GetTransform());
                auto& rect = static_cast<Engine::RectTransform&>(panel->GetTransform());
                rect.SetAnchorMin({0, 1});
                rect.SetAnchorMax({0, 1});
                rect.SetPivot({0, 1});
                rect.SetSizeDelta({360, 200});
                rect.SetAnchoredPosition({static_cast<float>((i / 25) % 5) * 380.0f, -static_cast<float>(i / 125) * 220.0f});
            }
            Engine::GameObject& object = Engine::GameObject::CreateUI("Image", panel->GetTransform());
            auto& rect = static_cast<Engine::RectTransform&>(object.GetTransform());
            rect.SetAnchorMin({0, 1});
            rect.SetAnchorMax({0, 1});
            rect.SetPivot({0, 1});
            rect.SetSizeDelta({64, 36});
            rect.SetAnchoredPosition({static_cast<float>(i % 5) * 70.0f, -static_cast<float>((i / 5) % 5) * 40.0f});
            auto& image = object.AddComponent<Engine::Image>();
            if (i % 5 != 4) {
                image.SetSprite(sprites[static_cast<std::size_t>(i) % sprites.size()]);
                image.SetPreserveAspect(i % 2 == 0);
            } else {
                image.SetColor({0.2f, 0.5f, 0.8f, 0.9f});
            }
            if (i == 0) {
                moving = &rect;
            }
        }
    }

    // Moves the first image by a pixel.
    void Move() {
        x = x > 100 ? 0 : x + 1;
        moving->SetAnchoredPosition({x, 0});
    }

    Engine::Runtime runtime;

private:
    Engine::RectTransform* moving = nullptr;
    float x = 0;
};

void BM_RenderSteadyFrame(benchmark::State& state) {
    std::optional<ImageCanvas> scene(std::in_place);
    Engine::NullRenderer renderer({1280, 720});
    Engine::FrameRenderer frames(renderer);
    scene->runtime.Step(FrameSeconds);
    for (auto _ : state) {
        scene->runtime.Step(FrameSeconds);
    }
    if (renderer.FramesPresented() != 1) {
        state.SkipWithError("a still frame was drawn");
    }
    state.counters["batches"] = static_cast<double>(renderer.Batches().size());
}
BENCHMARK(BM_RenderSteadyFrame)->Unit(benchmark::kMicrosecond);

void BM_RenderChangingFrame(benchmark::State& state) {
    std::optional<ImageCanvas> scene(std::in_place);
    Engine::NullRenderer renderer({1280, 720});
    Engine::FrameRenderer frames(renderer);
    for (auto _ : state) {
        scene->Move();
        scene->runtime.Step(FrameSeconds);
    }
    state.counters["drawn"] = static_cast<double>(frames.FramesDrawn());
}
BENCHMARK(BM_RenderChangingFrame)->Unit(benchmark::kMicrosecond);

void BM_RenderChangingFrameOffscreen(benchmark::State& state) {
    std::optional<ImageCanvas> scene(std::in_place);
    const std::unique_ptr<Engine::SdlRenderer> renderer = Engine::SdlRenderer::Offscreen({1280, 720});
    Engine::FrameRenderer frames(*renderer);
    for (auto _ : state) {
        scene->Move();
        scene->runtime.Step(FrameSeconds);
    }
}
BENCHMARK(BM_RenderChangingFrameOffscreen)->Unit(benchmark::kMillisecond);

double ProcessCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void BM_RenderIdleCpu(benchmark::State& state) {
    std::optional<ImageCanvas> scene(std::in_place);
    const std::unique_ptr<Engine::SdlRenderer> renderer = Engine::SdlRenderer::Offscreen({1280, 720});
    Engine::FrameRenderer frames(*renderer);
    Engine::FramePacer pacer(60);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = ProcessCpuSeconds();
        int framesRun = 0;
        while (std::chrono::steady_clock::now() - start < std::chrono::seconds(10)) {
            scene->runtime.Step(pacer.BeginFrame());
            pacer.EndFrame(frames.LastFrameDrawn() && renderer->PresentsWithVsync());
            ++framesRun;
        }
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.counters["cpu_percent"] = 100.0 * (ProcessCpuSeconds() - cpuStart) / wall;
        state.counters["frames"] = framesRun;
        state.counters["drawn"] = frames.FramesDrawn();
    }
}
BENCHMARK(BM_RenderIdleCpu)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace
