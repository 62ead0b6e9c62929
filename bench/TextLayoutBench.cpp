// Text layout: 300 short labels in the game's 21 languages, laid out the first time (faces
// opened, paragraphs shaped, glyphs rasterised) and again with the atlas warm, and the atlas's
// memory once every language has been laid out.

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"

namespace {

constexpr int LabelCount = 300;

struct Language {
    const char* tag;
    bool rightToLeft;
    std::array<std::string_view, 6> words; // in the language's script
};

const std::array<Language, 21> Languages = {{
    {"en-GB", false, {"the", "capital", "country", "flag", "colour", "region"}},
    {"en-US", false, {"the", "capital", "country", "flag", "color", "region"}},
    {"en-AU", false, {"the", "capital", "country", "flag", "colour", "region"}},
    {"fr-FR", false, {"la", "capitale", "pays", "drapeau", "régions", "écran"}},
    {"fr-CA", false, {"la", "capitale", "pays", "drapeau", "régions", "écran"}},
    {"it", false, {"la", "capitale", "paese", "bandiera", "città", "regione"}},
    {"de", false, {"die", "Hauptstadt", "Länder", "Flagge", "Größe", "Region"}},
    {"es-ES", false, {"la", "capital", "país", "bandera", "región", "niño"}},
    {"es", false, {"la", "capital", "país", "bandera", "región", "niño"}},
    {"pt-BR", false, {"a", "capital", "país", "bandeira", "região", "ações"}},
    {"pt-PT", false, {"a", "capital", "país", "bandeira", "região", "ações"}},
    {"ja", false, {"首都", "国", "国旗", "地域", "どこ", "ですか"}},
    {"zh-CN", false, {"首都", "国家", "国旗", "地区", "哪个", "是"}},
    {"zh-TW", false, {"首都", "國家", "國旗", "地區", "哪個", "是"}},
    {"ko", false, {"수도", "나라", "국기", "지역", "어느", "입니까"}},
    {"ar", true, {"عاصمة", "دولة", "علم", "منطقة", "أي", "هذه"}},
    {"ru", false, {"столица", "страна", "флаг", "регион", "какая", "это"}},
    {"tr", false, {"başkent", "ülke", "bayrak", "bölge", "hangi", "şehir"}},
    {"nl", false, {"de", "hoofdstad", "land", "vlag", "regio", "welke"}},
    {"hi", false, {"राजधानी", "देश", "झंडा", "क्षेत्र", "कौन", "है"}},
    {"fil", false, {"ang", "kabisera", "bansa", "watawat", "rehiyon", "alin"}},
}};

struct Label {
    std::string text;
    Engine::TextLayoutSettings settings;
};

// Buttons, titles and answers: 1 to 5 words at one of three sizes in a 320-pixel-wide box,
// languages in turn so that every one appears.
const std::vector<Label>& Labels() {
    static const std::vector<Label> labels = [] {
        std::mt19937 random(7);
        std::vector<Label> made;
        const float sizes[] = {24, 32, 48};
        for (int i = 0; i < LabelCount; ++i) {
            const Language& language = Languages[static_cast<std::size_t>(i) % Languages.size()];
            Label label;
            const int words = 1 + static_cast<int>(random() % 5);
            for (int w = 0; w < words; ++w) {
                if (w > 0) {
                    label.text += ' ';
                }
                label.text += language.words[random() % language.words.size()];
            }
            if (i % 7 == 0) {
                label.text += ' ';
                label.text += std::to_string(random() % 2000);
            }
            label.settings.languageTag = language.tag;
            label.settings.rightToLeft = language.rightToLeft;
            label.settings.fontSize = sizes[random() % 3];
            label.settings.width = 320;
            label.settings.height = 120;
            label.settings.horizontalAlignment = Engine::HorizontalAlignment::Centre;
            made.push_back(std::move(label));
        }
        return made;
    }();
    return labels;
}

benchmark::Counter Bytes(std::size_t bytes) {
    return benchmark::Counter(static_cast<double>(bytes), benchmark::Counter::kDefaults,
                              benchmark::Counter::kIs1024);
}

std::size_t LayOutAll(Engine::TextLayout& layout) {
    std::size_t quads = 0;
    for (const Label& label : Labels()) {
        const Engine::TextLayoutResult result = layout.Layout(label.text, label.settings);
        quads += result.glyphs.size();
        benchmark::DoNotOptimize(result.glyphs.data());
    }
    return quads;
}

// Everything from cold: a new library and atlas each time (starting fontconfig is not timed).
void BM_TextLayoutLabelsFirstTime(benchmark::State& state) {
    Labels();
    std::size_t atlasBytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto fonts = std::make_unique<Engine::FontLibrary>();
        auto atlas = std::make_unique<Engine::GlyphAtlas>(*fonts);
        Engine::TextLayout layout(*fonts, *atlas);
        state.ResumeTiming();
        benchmark::DoNotOptimize(LayOutAll(layout));
        state.PauseTiming();
        atlasBytes = atlas->MemoryUsed();
        atlas.reset();
        fonts.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * LabelCount);
    state.counters["atlas_bytes"] = Bytes(atlasBytes);
}
BENCHMARK(BM_TextLayoutLabelsFirstTime)->Unit(benchmark::kMillisecond);

// The same labels again: faces open and every glyph in the atlas; shaping and layout remain.
void BM_TextLayoutLabelsCached(benchmark::State& state) {
    Engine::FontLibrary fonts;
    Engine::GlyphAtlas atlas(fonts);
    Engine::TextLayout layout(fonts, atlas);
    LayOutAll(layout);
    const std::size_t glyphs = atlas.GlyphCount();
    for (auto _ : state) {
        benchmark::DoNotOptimize(LayOutAll(layout));
    }
    state.SetItemsProcessed(state.iterations() * LabelCount);
    if (atlas.GlyphCount() != glyphs) {
        state.SkipWithError("the second pass rasterised glyphs");
    }
}
BENCHMARK(BM_TextLayoutLabelsCached)->Unit(benchmark::kMillisecond);

// The atlas after every language's words were laid out once at the three label sizes.
void BM_TextAtlasMemoryAfterAllLanguages(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Engine::FontLibrary fonts;
        Engine::GlyphAtlas atlas(fonts);
        Engine::TextLayout layout(fonts, atlas);
        state.ResumeTiming();
        for (const Language& language : Languages) {
            std::string text;
            for (std::string_view word : language.words) {
                text += word;
                text += ' ';
            }
            text += "0123456789?";
            for (float size : {24.0f, 32.0f, 48.0f}) {
                Engine::TextLayoutSettings settings;
                settings.languageTag = language.tag;
                settings.rightToLeft = language.rightToLeft;
                settings.fontSize = size;
                benchmark::DoNotOptimize(layout.Layout(text, settings).glyphs.data());
            }
        }
        state.counters["atlas_bytes"] = Bytes(atlas.MemoryUsed());
        state.counters["atlas_pages"] = atlas.PageCount();
        state.counters["glyphs"] = static_cast<double>(atlas.GlyphCount());
        state.counters["open_faces"] = static_cast<double>(fonts.OpenFaceCount());
    }
}
BENCHMARK(BM_TextAtlasMemoryAfterAllLanguages)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
