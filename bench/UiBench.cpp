// The engine's UI work in a frame: a screen-sized canvas of 10 panels, each with an animator
// running the shipped screen controller and a grid layout of 4 buttons (40 selectables), and a
// 500-particle burst of the shipped sparkle.
//   UiFrame          the behaviours' part of a busy frame: every animator moving (the panels
//                    show and hide in turn), one grid laid out again (its size changes), the 500
//                    particles simulated (target: 0.3 ms)
//   UiFrameAndCanvas the same with the canvas built and handed to the null renderer (the
//                    particles' mesh rebuilt, the buttons' tints applied)
//   UiStillFrame     a settled frame: animators at the end of their states, layouts done, no
//                    particles; its counter allocationsPerFrame must read 0
//   UiStillFrameAndCanvas  the same with the canvas walked by the frame renderer (which finds the
//                    frame unchanged and draws nothing); its allocations are the renderer's

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "engine/assets/DataAssets.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/CanvasScaler.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Image.h"
#include "engine/render/NullRenderer.h"
#include "engine/ui/Animator.h"
#include "engine/ui/AnimatorController.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/ui/ParticleSystem.h"

namespace {

// Every allocation of the program passes here, so that a frame's allocations can be counted.
std::atomic<long> allocations{0};

constexpr float FrameSeconds = 1.0f / 60.0f;
constexpr int PanelCount = 10;

std::unique_ptr<Engine::DataAsset> LoadContent(const char* file) {
    return Engine::DataAssets::LoadFile(std::filesystem::path(ZEMLO_CONTENT_ROOT) / "Resources" / file);
}

class UiScene {
public:
    UiScene() {
        Engine::SceneManager::CreateScene("Bench");
        screenController = LoadContent("Animators/Screen.json");
        sparkle = LoadContent("Effects/AnswerSparkleBurst.json");
        Engine::GameObject& canvas = Engine::GameObject::CreateUI("Canvas");
        canvas.AddComponent<Engine::Canvas>();
        auto& scaler = canvas.AddComponent<Engine::CanvasScaler>();
        scaler.SetScaleMode(Engine::CanvasScaleMode::ScaleWithScreenSize);
        scaler.SetReferenceResolution({1280, 720});
        for (int p = 0; p < PanelCount; ++p) {
            Engine::GameObject& panel = Engine::GameObject::CreateUI("Panel", canvas.GetTransform());
            auto& rect = static_cast<Engine::RectTransform&>(panel.GetTransform());
            rect.SetSizeDelta({240, 300});
            rect.SetAnchoredPosition({static_cast<float>(p % 5) * 250.0f - 500, p < 5 ? 170.0f : -170.0f});
            panel.AddComponent<Engine::CanvasGroup>();
            panel.AddComponent<Engine::Image>().SetColor({0.09f, 0.16f, 0.33f, 1});
            auto& grid = panel.AddComponent<Engine::GridLayoutGroup>();
            grid.SetCellSize({220, 64});
            grid.SetSpacing({0, 8});
            grids.push_back(&grid);
            for (int b = 0; b < 4; ++b) {
                Engine::GameObject& object = Engine::GameObject::CreateUI("Button", panel.GetTransform());
                object.AddComponent<Engine::Image>().SetColor({0.11f, 0.51f, 0.28f, 1});
                buttons.push_back(&object.AddComponent<Engine::Button>());
            }
            auto& animator = panel.AddComponent<Engine::Animator>();
            animator.SetController(static_cast<Engine::AnimatorController*>(screenController.get()));
            animators.push_back(&animator);
        }
        Engine::GameObject& fx = Engine::GameObject::CreateUI("Sparkle", canvas.GetTransform());
        fx.SetActive(false);
        particles = &fx.AddComponent<Engine::ParticleSystem>();
        particles->settings = static_cast<Engine::ParticleEffect&>(*sparkle).settings;
        particles->settings.maxParticles = 500;
        particles->settings.bursts = {{0, 500, 1, 0}};
        particles->settings.startLifetimeMin = particles->settings.startLifetimeMax = 1e9f;
        particles->settings.drag = 1; // they stop, and stay for the whole measurement
        fx.SetActive(true);
        particles->Play();
    }

    void Show(bool visible) {
        for (Engine::Animator* animator : animators) {
            animator->SetBool("isVisible", visible);
        }
    }

    Engine::Runtime runtime;
    std::unique_ptr<Engine::DataAsset> screenController;
    std::unique_ptr<Engine::DataAsset> sparkle;
    std::vector<Engine::GridLayoutGroup*> grids;
    std::vector<Engine::Button*> buttons;
    std::vector<Engine::Animator*> animators;
    Engine::ParticleSystem* particles = nullptr;
};

// A busy frame: panels flip visibility every 20 frames (so their animators always move), one
// panel's size changes (its grid lays out again), the burst's 500 particles step.
void BusyFrame(UiScene& scene, int frame) {
    if (frame % 20 == 0) {
        scene.Show((frame / 20) % 2 == 0);
    }
    auto& rect = static_cast<Engine::RectTransform&>(scene.grids[0]->GetTransform());
    rect.SetSizeDelta({240.0f + static_cast<float>(frame % 2), 300});
    scene.runtime.Step(FrameSeconds);
}

void UiFrame(benchmark::State& state) {
    UiScene scene;
    scene.runtime.Step(FrameSeconds);

    int frame = 0;
    for (auto _ : state) {
        BusyFrame(scene, frame++);
    }
    state.counters["particles"] = static_cast<double>(scene.particles->ParticleCount());
}
BENCHMARK(UiFrame)->Unit(benchmark::kMicrosecond);

void UiFrameAndCanvas(benchmark::State& state) {
    UiScene scene;
    Engine::NullRenderer renderer({1280, 720});
    Engine::FrameRenderer frames(renderer);
    scene.runtime.Step(FrameSeconds);
    int frame = 0;
    for (auto _ : state) {
        BusyFrame(scene, frame++);
    }
    state.counters["particles"] = static_cast<double>(scene.particles->ParticleCount());
}
BENCHMARK(UiFrameAndCanvas)->Unit(benchmark::kMicrosecond);

// Runs settled frames, with the canvas drawn when `canvas`; counts the allocations a frame makes.
void StillFrames(benchmark::State& state, bool canvas) {
    UiScene scene;
    Engine::NullRenderer renderer({1280, 720});
    std::unique_ptr<Engine::FrameRenderer> frames;
    if (canvas) {
        frames = std::make_unique<Engine::FrameRenderer>(renderer);
    }
    scene.particles->Stop(true, true);
    scene.Show(true);
    for (int i = 0; i < 120; ++i) {
        scene.runtime.Step(FrameSeconds); // everything settles
    }
    long frameCount = 0;
    const long before = allocations.load();
    for (auto _ : state) {
        scene.runtime.Step(FrameSeconds);
        ++frameCount;
    }
    state.counters["allocationsPerFrame"] =
        frameCount ? static_cast<double>(allocations.load() - before) / static_cast<double>(frameCount) : 0.0;
}

void UiStillFrame(benchmark::State& state) { StillFrames(state, false); }
BENCHMARK(UiStillFrame)->Unit(benchmark::kMicrosecond);

void UiStillFrameAndCanvas(benchmark::State& state) { StillFrames(state, true); }
BENCHMARK(UiStillFrameAndCanvas)->Unit(benchmark::kMicrosecond);

} // namespace

// Out of line, so that the compiler does not pair an inlined free with the replaced new.
[[gnu::noinline]] void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) {
        return p;
    }
    throw std::bad_alloc();
}

[[gnu::noinline]] void* operator new[](std::size_t size) { return ::operator new(size); }
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
