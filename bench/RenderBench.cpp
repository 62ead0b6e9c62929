// Rendering: a canvas of 500 images (the size of a busy quiz screen) drawn frame after frame.
//   SteadyFrame     a whole frame of the loop when nothing changed: the scene is walked, the
//                   frame built and found equal to the last, nothing is drawn (target: 1 ms)
//   ChangingFrame   one image moves every frame: built, and handed to the null renderer
//   ChangingFrameOffscreen  the same through SDL's software renderer at 1280 x 720
//   IdleCpu         10 s of a still screen at 60 frames a second on the offscreen target: the
//                   process's CPU time over that span, as a share of one core (target: 2 %)
//   LabelsSteadyFrame   a canvas of 300 text labels in the game's 21 languages (real texts of
//                   the translation table) and 200 images, text already shaped: a still frame
//                   (target: 1 ms)
//   LabelsChangingFrame the same with one image moving: the frame built and handed to the null
//                   renderer, every label's mesh kept (target: 1 ms)
//   LabelsFirstFrame the first frame of that canvas: faces opened, all 300 labels shaped and
//                   rasterised, the atlas pages copied to their textures (target: 30 ms); its
//                   counters give the glyph atlas's memory once all 21 languages were drawn

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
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
#include "engine/render/TextLabel.h"
#include "engine/render/Texture2D.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/ReversedText.h"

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

namespace {

constexpr int LabelCount = 300;
constexpr int LabelImageCount = 200;

constexpr std::array<const char*, 21> LanguageTags = {"en-GB", "en-US", "en-AU", "fr-FR", "fr-CA", "it", "de",
                                                      "es-ES", "es",    "pt-BR", "pt-PT", "ja", "zh-CN", "zh-TW",
                                                      "ko",    "ar",    "ru",    "tr",    "nl", "hi",    "fil"};

// The texts of `keys` in a language's translation file ("Key = Text" lines).
std::vector<std::string> Translations(const std::string& tag, const std::vector<std::string>& keys) {
    std::ifstream in(std::filesystem::path(ZEMLO_CONTENT_ROOT) / "Resources" / "LocalisationData" / (tag + ".txt"));
    std::vector<std::string> texts(keys.size());
    for (std::string line; std::getline(in, line);) {
        const std::size_t separator = line.find(" = ");
        for (std::size_t k = 0; separator != std::string::npos && k < keys.size(); ++k) {
            if (line.compare(0, separator, keys[k]) == 0 && separator == keys[k].size()) {
                texts[k] = line.substr(separator + 3);
            }
        }
    }
    return texts;
}

// A runtime with a canvas of LabelCount labels (titles, prompts and answers in the 21 languages
// in turn, Arabic stored reversed) and LabelImageCount images, in panels of 25.
class LabelCanvas {
public:
    LabelCanvas() {
        Engine::SceneManager::CreateScene("Bench");
        const std::vector<std::string> keys = {"GameMode_Capitals", "GameMode_Capitals_Prompt", "AreYouSure_Quit",
                                               "CountryData_Germany", "CountryData_France"};
        std::vector<std::vector<std::string>> texts;
        for (const char* tag : LanguageTags) {
            texts.push_back(Translations(tag, keys));
            hasTexts = hasTexts && std::ranges::none_of(texts.back(), &std::string::empty);
        }
        auto texture = Engine::Texture2D::Create(256, 256, Engine::TextureFormat::Rgba8);
        const auto sprite = std::make_shared<const Engine::Sprite>(texture, Engine::PixelRect{0, 0, 64, 48});
        Engine::GameObject& canvas = Engine::GameObject::CreateUI("Canvas");
        canvas.AddComponent<Engine::Canvas>();
        auto& scaler = canvas.AddComponent<Engine::CanvasScaler>();
        scaler.SetScaleMode(Engine::CanvasScaleMode::ScaleWithScreenSize);
        scaler.SetReferenceResolution({1920, 1080});
        Engine::GameObject* panel = nullptr;
        for (int i = 0; i < LabelCount + LabelImageCount; ++i) {
            if (i % 25 == 0) {
                panel = &Place(Engine::GameObject::CreateUI("Panel", canvas.GetTransform()),
                               {static_cast<float>((i / 25) % 5) * 380.0f, -static_cast<float>(i / 125) * 270.0f}, {360, 260});
            }
            const int slot = i % 25;
            Engine::GameObject& object = Place(Engine::GameObject::CreateUI("Item", panel->GetTransform()),
                                               {static_cast<float>(slot % 5) * 72.0f, -static_cast<float>(slot / 5) * 52.0f}, {70, 50});
            // Two items in five are images, the rest labels.
            if (i % 5 < 2) {
                auto& image = object.AddComponent<Engine::Image>();
                image.SetSprite(sprite);
                if (!moving) {
                    moving = static_cast<Engine::RectTransform*>(&object.GetTransform());
                }
                continue;
            }
            const auto language = static_cast<std::size_t>(labels % static_cast<int>(LanguageTags.size()));
            const std::string& text = texts[language][static_cast<std::size_t>(labels / 21) % keys.size()];
            const bool rightToLeft = std::string(LanguageTags[language]) == "ar";
            auto& label = object.AddComponent<Engine::TextLabel>();
            label.SetLanguageTag(LanguageTags[language]);
            label.SetRightToLeft(rightToLeft);
            label.SetText(rightToLeft ? Engine::ReverseCodeUnits(text) : text);
            label.SetBestFit(labels % 3 == 0);
            label.SetMinFontSize(8);
            label.SetMaxFontSize(24);
            label.SetFontSize(labels % 2 ? 14.0f : 18.0f);
            ++labels;
        }
    }

    // Moves the first image by a pixel.
    void Move() {
        x = x > 10 ? 0 : x + 1;
        moving->SetAnchoredPosition({x, 0});
    }

    // Whether every translation file was found (the content root holds them once the target
    // content_resources has been built).
    bool HasTexts() const { return hasTexts; }

    Engine::Runtime runtime;

private:
    static Engine::GameObject& Place(Engine::GameObject& object, Engine::Vector2 position, Engine::Vector2 size) {
        auto& rect = static_cast<Engine::RectTransform&>(object.GetTransform());
        rect.SetAnchorMin({0, 1});
        rect.SetAnchorMax({0, 1});
        rect.SetPivot({0, 1});
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        return object;
    }

    Engine::RectTransform* moving = nullptr;
    int labels = 0;
    float x = 0;
    bool hasTexts = true;
};

bool MissingTexts(benchmark::State& state, const LabelCanvas& scene) {
    if (!scene.HasTexts()) {
        state.SkipWithError("no translation files under " ZEMLO_CONTENT_ROOT ": build the target content_resources");
        return true;
    }
    return false;
}

void BM_RenderLabelsSteadyFrame(benchmark::State& state) {
    std::optional<LabelCanvas> scene(std::in_place);
    if (MissingTexts(state, *scene)) {
        return;
    }
    Engine::NullRenderer renderer({1920, 1080});
    Engine::FrameRenderer frames(renderer);
    scene->runtime.Step(FrameSeconds);
    for (auto _ : state) {
        scene->runtime.Step(FrameSeconds);
    }
    if (renderer.FramesPresented() != 1) {
        state.SkipWithError("a still frame was drawn");
    }
}
BENCHMARK(BM_RenderLabelsSteadyFrame)->Unit(benchmark::kMicrosecond);

void BM_RenderLabelsChangingFrame(benchmark::State& state) {
    std::optional<LabelCanvas> scene(std::in_place);
    if (MissingTexts(state, *scene)) {
        return;
    }
    Engine::NullRenderer renderer({1920, 1080});
    Engine::FrameRenderer frames(renderer);
    scene->runtime.Step(FrameSeconds);
    for (auto _ : state) {
        scene->Move();
        scene->runtime.Step(FrameSeconds);
    }
    state.counters["batches"] = static_cast<double>(renderer.Batches().size());
}
BENCHMARK(BM_RenderLabelsChangingFrame)->Unit(benchmark::kMicrosecond);

void BM_RenderLabelsFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        std::optional<LabelCanvas> scene(std::in_place);
        if (MissingTexts(state, *scene)) {
            return;
        }
        Engine::NullRenderer renderer({1920, 1080});
        std::optional<Engine::FrameRenderer> frames(std::in_place, renderer);
        Engine::TextLabel::SharedFonts(); // fontconfig's start-up is the process's, not the frame's
        state.ResumeTiming();
        scene->runtime.Step(FrameSeconds);
        state.PauseTiming();
        const Engine::GlyphAtlas& atlas = Engine::TextLabel::SharedAtlas();
        state.counters["atlas_kib"] = static_cast<double>(atlas.MemoryUsed()) / 1024.0;
        state.counters["atlas_pages"] = atlas.PageCount();
        state.counters["atlas_glyphs"] = static_cast<double>(atlas.GlyphCount());
        frames.reset();
        scene.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RenderLabelsFirstFrame)->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace
