// Samples in each script drawn on the CPU the way a renderer would, written as PNG files under
// the build folder (text_renders/) to be looked at; the ink must stay inside the used size.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "TextRender.h"
#include "TextTestSupport.h"

namespace TextTests {
namespace {

using Engine::Color32;
using Engine::HorizontalAlignment;
using Engine::TextLayoutResult;
using Engine::TextLayoutSettings;

using TextRenderTest = TextTest;

constexpr int Margin = 16;
const Color32 Paper{250, 248, 240, 255};
const Color32 Ink{20, 30, 60, 255};

struct Sample {
    const char* file;
    const char* languageTag;
    const char* text;
    HorizontalAlignment alignment;
    bool rightToLeft;
};

const Sample Samples[] = {
    {"arabic", "ar",
     "ما هي عاصمة المملكة العربية السعودية؟ الرياض، وعدد سكانها 7,000,000 نسمة تقريبًا.",
     HorizontalAlignment::Right, true},
    {"hindi", "hi", "इस देश की राजधानी क्या है? क्षत्रिय, राष्ट्रपति और श्रीलंका।",
     HorizontalAlignment::Left, false},
    {"japanese", "ja", "この国の首都はどこですか？「東京」は日本の首都で、人口は約1400万人です。",
     HorizontalAlignment::Left, false},
    {"chinese-simplified", "zh-CN", "这个国家的首都是哪里？北京是中国的首都，骨令直述。",
     HorizontalAlignment::Left, false},
    {"chinese-traditional", "zh-TW", "這個國家的首都是哪裡？臺北是臺灣最大的城市，骨令直述。",
     HorizontalAlignment::Left, false},
    {"korean", "ko", "이 나라의 수도는 어디입니까? 서울은 대한민국의 수도입니다.",
     HorizontalAlignment::Centre, false},
    {"russian", "ru", "Какая столица у этой страны? Москва — столица России. Ёжик, щука.",
     HorizontalAlignment::Left, false},
};

// Draws `layout` on paper with a margin, writes it and checks its ink against the used size.
void RenderAndCheck(const std::string& file, const TextLayoutResult& layout, float boxWidth,
                    const Engine::GlyphAtlas& atlas, float tolerance = 3) {
    const int width = static_cast<int>(std::ceil(std::max(boxWidth, layout.width))) + 2 * Margin;
    const int height = static_cast<int>(std::ceil(layout.height)) + 2 * Margin;
    Image image = Blank(width, height, Paper);
    Draw(image, layout, atlas, Margin, Margin);
    EXPECT_TRUE(WritePng(RenderFolder() / (file + ".png"), image));

    int inked = 0;
    int outside = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (image.At(x, y) == Paper) {
                continue;
            }
            ++inked;
            const float lx = static_cast<float>(x - Margin);
            const float ly = static_cast<float>(y - Margin);
            const float right = boxWidth > 0 ? boxWidth : layout.width;
            if (lx < -tolerance || lx > right + tolerance || ly < -tolerance ||
                ly > layout.height + tolerance) {
                ++outside;
            }
        }
    }
    EXPECT_GT(inked, 0);
    EXPECT_EQ(outside, 0) << "ink outside the used size";
}

TEST_F(TextRenderTest, SamplesOfEachScriptDrawInsideTheirUsedSize) {
    for (const Sample& sample : Samples) {
        SCOPED_TRACE(sample.file);
        TextLayoutSettings settings;
        settings.languageTag = sample.languageTag;
        settings.fontSize = 28;
        settings.colour = Ink;
        settings.width = 420;
        settings.horizontalAlignment = sample.alignment;
        settings.rightToLeft = sample.rightToLeft;
        const TextLayoutResult layout = Layout(sample.text, settings);
        EXPECT_TRUE(layout.fits);
        EXPECT_GT(layout.lines.size(), 1u);
        RenderAndCheck(sample.file, layout, settings.width, Atlas());
    }
}

TEST_F(TextRenderTest, HanCharactersInEachRegionalFaceDrawSideBySide) {
    // One row per region: the same code points, the region's own forms.
    TextLayoutResult all;
    float y = 0;
    for (const char* tag : {"zh-CN", "zh-TW", "zh-HK", "ja", "ko"}) {
        TextLayoutSettings settings;
        settings.languageTag = tag;
        settings.fontSize = 48;
        settings.colour = Ink;
        TextLayoutResult row = Layout(std::string("骨令直述画 ") + tag, settings);
        for (Engine::GlyphQuad quad : row.glyphs) {
            quad.rect.y += y;
            all.glyphs.push_back(quad);
        }
        all.width = std::max(all.width, row.width);
        y += row.height;
    }
    all.height = y;
    RenderAndCheck("han-regional-forms", all, 0, Atlas());
}

TEST_F(TextRenderTest, SpritesAndUnderlayDrawWithTheText) {
    TextLayoutSettings settings;
    settings.languageTag = "en-GB";
    settings.fontSize = 40;
    settings.colour = {250, 200, 40, 255};
    settings.width = 460;
    settings.horizontalAlignment = HorizontalAlignment::Centre;
    settings.underlay = Engine::TextUnderlay{{0, 0, 0, 200}, 2, 3, 2, 2};
    const TextLayoutResult layout = Layout(
        "Score <sprite=\"Icons\" index=3 tint=1> 1200 and lives <sprite name=Heart>", settings);
    ASSERT_EQ(layout.sprites.size(), 2u);
    // The underlay reaches past the glyphs by its dilate, blur and offset.
    RenderAndCheck("sprites-underlay", layout, settings.width, Atlas(), 3 + 2 + 4 + 3);
}

} // namespace
} // namespace TextTests
