// Laying labels out: wrapping, best fit, alignment, sprites, stored reversal, bad input.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <set>

#include "TextTestSupport.h"
#include "engine/text/ReversedText.h"

namespace TextTests {
namespace {

using Engine::GlyphQuad;
using Engine::HorizontalAlignment;
using Engine::TextLayoutResult;
using Engine::TextLayoutSettings;
using Engine::VerticalAlignment;

using TextLayoutTest = TextTest;

TextLayoutSettings Settings(const char* languageTag, float size, float width = 0,
                            float height = 0) {
    TextLayoutSettings settings;
    settings.languageTag = languageTag;
    settings.fontSize = size;
    settings.width = width;
    settings.height = height;
    return settings;
}

struct Bounds {
    float left = INFINITY;
    float top = INFINITY;
    float right = -INFINITY;
    float bottom = -INFINITY;
};

Bounds BoundsOf(const std::vector<GlyphQuad>& quads) {
    Bounds bounds;
    for (const GlyphQuad& quad : quads) {
        bounds.left = std::min(bounds.left, quad.rect.x);
        bounds.top = std::min(bounds.top, quad.rect.y);
        bounds.right = std::max(bounds.right, quad.rect.x + quad.rect.width);
        bounds.bottom = std::max(bounds.bottom, quad.rect.y + quad.rect.height);
    }
    return bounds;
}

// The glyph quads of the characters of line `line`.
std::vector<GlyphQuad> QuadsOfLine(const TextLayoutResult& result, std::size_t line) {
    std::vector<GlyphQuad> quads;
    const Engine::TextLine& info = result.lines[line];
    for (const GlyphQuad& quad : result.glyphs) {
        if (quad.character >= info.firstCharacter &&
            quad.character < info.firstCharacter + info.characterCount) {
            quads.push_back(quad);
        }
    }
    return quads;
}

TEST_F(TextLayoutTest, WrappedLinesBreakAtSpacesAndStayInsideTheWidth) {
    const std::string text = "Which country has the largest population in South America today?";
    const std::u32string codePoints = CodePoints(text);
    for (float width : {160.0f, 200.0f, 333.0f}) {
        SCOPED_TRACE(width);
        const TextLayoutResult result = Layout(text, Settings("en-GB", 24, width));
        ASSERT_GT(result.lines.size(), 1u);
        EXPECT_TRUE(result.fits);
        for (std::size_t i = 0; i < result.lines.size(); ++i) {
            const Engine::TextLine& line = result.lines[i];
            EXPECT_LE(line.width, width);
            if (i > 0) {
                EXPECT_EQ(codePoints[line.firstCharacter - 1], U' ');
                EXPECT_NE(codePoints[line.firstCharacter], U' ');
            }
            const Bounds bounds = BoundsOf(QuadsOfLine(result, i));
            EXPECT_GE(bounds.left, -2.0f); // ink may overhang by a bearing, no more
            EXPECT_LE(bounds.right, width + 2);
        }
        // Every character but the spaces is drawn exactly once.
        EXPECT_EQ(result.glyphs.size(),
                  codePoints.size() - std::count(codePoints.begin(), codePoints.end(), U' '));
    }
}

TEST_F(TextLayoutTest, JapaneseWrapsBetweenCharactersButKeepsPunctuationWithItsNeighbour) {
    const std::string text = "東京は日本の首都です。「大阪」は、日本の大きな都市です。";
    const std::u32string codePoints = CodePoints(text);
    const std::u32string noStart = U"。、」";
    for (float width = 60; width <= 300; width += 13) {
        SCOPED_TRACE(width);
        const TextLayoutResult result = Layout(text, Settings("ja", 20, width));
        ASSERT_GT(result.lines.size(), 1u);
        for (const Engine::TextLine& line : result.lines) {
            EXPECT_LE(line.width, width);
            EXPECT_EQ(noStart.find(codePoints[line.firstCharacter]), std::u32string::npos);
            EXPECT_NE(codePoints[line.firstCharacter + line.characterCount - 1], U'「');
        }
    }
}

// A katakana word is kept whole like a Latin one: a best-fitting label shrinks rather than
// break "オーストラリア", and wrapped text breaks before it; at "・" a name may break.
TEST_F(TextLayoutTest, KatakanaWordsAreKeptWhole) {
    const std::u32string word = U"オーストラリア";
    TextLayoutSettings label = Settings("ja", 0, 140, 60);
    label.bestFit = true;
    label.minFontSize = 14;
    label.maxFontSize = 30;
    const TextLayoutResult fitted = Layout("オーストラリア", label);
    EXPECT_TRUE(fitted.fits);
    EXPECT_EQ(fitted.lines.size(), 1u);
    EXPECT_LT(fitted.fontSize, 30);

    const std::string sentence = "首都はキャンベラで、オーストラリアの都市です。";
    const std::u32string codePoints = CodePoints(sentence);
    const std::size_t wordAt = codePoints.find(word);
    for (float width = 150; width <= 400; width += 25) {
        SCOPED_TRACE(width);
        const TextLayoutResult wrapped = Layout(sentence, Settings("ja", 20, width));
        for (const Engine::TextLine& line : wrapped.lines) {
            EXPECT_FALSE(line.firstCharacter > wordAt && line.firstCharacter < wordAt + word.size()) << line.firstCharacter;
        }
    }
    const std::string name = "ボスニア・ヘルツェゴビナ";
    const TextLayoutResult split = Layout(name, Settings("ja", 20, 160));
    ASSERT_EQ(split.lines.size(), 2u);
    EXPECT_EQ(CodePoints(name)[split.lines[1].firstCharacter], U'ヘ');
}

TEST_F(TextLayoutTest, LinesNeverBreakInsideACluster) {
    const std::string text = "क्षत्रियक्षत्रियक्षत्रियक्षत्रिय";
    const Engine::ShapedParagraph shaped = Shape(text, "hi");
    std::set<std::uint32_t> clusterStarts;
    for (const Engine::ShapedGlyph& glyph : shaped.VisualGlyphs()) {
        clusterStarts.insert(glyph.cluster);
    }
    const TextLayoutResult result = Layout(text, Settings("hi", 24, 70));
    ASSERT_GT(result.lines.size(), 1u);
    EXPECT_FALSE(result.fits) << "a word had to be split";
    for (const Engine::TextLine& line : result.lines) {
        EXPECT_TRUE(clusterStarts.contains(line.firstCharacter)) << line.firstCharacter;
    }
}

TEST_F(TextLayoutTest, BestFitPicksTheLargestWholeSizeThatFits) {
    const std::string text = "The capital of this country lies on a river that flows into the sea.";
    TextLayoutSettings settings = Settings("en", 0, 300, 80);
    settings.bestFit = true;
    settings.minFontSize = 8;
    settings.maxFontSize = 72;
    const TextLayoutResult fitted = Layout(text, settings);
    EXPECT_TRUE(fitted.fits);
    EXPECT_LT(fitted.fontSize, 72);
    EXPECT_LE(fitted.height, 80);
    EXPECT_LE(fitted.width, 300);
    EXPECT_EQ(fitted.fontSize, std::floor(fitted.fontSize));

    TextLayoutSettings larger = settings;
    larger.bestFit = false;
    larger.fontSize = fitted.fontSize + 1;
    EXPECT_FALSE(Layout(text, larger).fits);

    TextLayoutSettings roomy = settings;
    roomy.height = 120;
    EXPECT_EQ(Layout("Peru", roomy).fontSize, 72) << "short text takes the largest size";

    settings.minFontSize = 40;
    const TextLayoutResult tooLong = Layout(text, settings);
    EXPECT_EQ(tooLong.fontSize, 40);
    EXPECT_FALSE(tooLong.fits);
}

// A word too long for the width at the floor shrinks below it rather than break; text that is
// only too long for the height stays at the floor. Mode names as the game-select cards lay them
// out in bold (228 x 56 units, 21..30 pixels).
TEST_F(TextLayoutTest, BestFitShrinksBelowTheFloorRatherThanBreakAWord) {
    const struct {
        const char* language;
        const char* text;
    } cases[] = {
        {"ru", "Достопримечательности"},
        {"de", "Sehenswürdigkeiten"},
        {"nl", "Bezienswaardigheden"},
        {"hi", "प्रसिद्ध स्थल"},
        {"en", "Landmarks"},
    };
    const auto cardName = [](const char* language) {
        TextLayoutSettings card = Settings(language, 0, 228, 56);
        card.bold = true;
        card.bestFit = true;
        card.minFontSize = 21;
        card.maxFontSize = 30;
        return card;
    };
    for (const auto& [language, text] : cases) {
        SCOPED_TRACE(language);
        const TextLayoutSettings card = cardName(language);
        const TextLayoutResult fitted = Layout(text, card);
        EXPECT_TRUE(fitted.fits);
        EXPECT_LE(fitted.width, 228);
        const std::u32string codePoints = CodePoints(text);
        for (const Engine::TextLine& wrapped : fitted.lines) {
            EXPECT_TRUE(wrapped.firstCharacter == 0 || codePoints[wrapped.firstCharacter - 1] == U' ') << wrapped.firstCharacter;
        }
        if (fitted.fontSize < 21) {
            // Only as far below the floor as the word needs.
            TextLayoutSettings larger = card;
            larger.bestFit = false;
            larger.fontSize = fitted.fontSize + 1;
            EXPECT_FALSE(Layout(text, larger).fits);
        }
    }

    EXPECT_LT(Layout("Достопримечательности", cardName("ru")).fontSize, 21) << "the floor splits this word";

    // Many short words in too little height: at the floor, not below it.
    TextLayoutSettings line = Settings("en", 0, 300, 30);
    line.bestFit = true;
    line.minFontSize = 20;
    line.maxFontSize = 30;
    const TextLayoutResult crowded = Layout("one two three four five six seven eight nine ten", line);
    EXPECT_EQ(crowded.fontSize, 20);
    EXPECT_FALSE(crowded.fits);
}

TEST_F(TextLayoutTest, AlignmentMovesTheTextInsideTheRectangle) {
    const float width = 400;
    const float height = 200;
    TextLayoutSettings settings = Settings("en", 30, width, height);
    const TextLayoutResult reference = Layout("Chile", settings);
    const Bounds origin = BoundsOf(reference.glyphs);
    const float lineWidth = reference.width;
    const float blockHeight = reference.height;
    ASSERT_GT(lineWidth, 0);

    const struct {
        HorizontalAlignment horizontal;
        VerticalAlignment vertical;
        float dx;
        float dy;
    } cases[] = {
        {HorizontalAlignment::Centre, VerticalAlignment::Top, (width - lineWidth) / 2, 0},
        {HorizontalAlignment::Right, VerticalAlignment::Top, width - lineWidth, 0},
        {HorizontalAlignment::Left, VerticalAlignment::Middle, 0, (height - blockHeight) / 2},
        {HorizontalAlignment::Centre, VerticalAlignment::Bottom, (width - lineWidth) / 2,
         height - blockHeight},
        {HorizontalAlignment::Right, VerticalAlignment::Bottom, width - lineWidth,
         height - blockHeight},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(static_cast<int>(entry.horizontal) * 3 + static_cast<int>(entry.vertical));
        settings.horizontalAlignment = entry.horizontal;
        settings.verticalAlignment = entry.vertical;
        const Bounds moved = BoundsOf(Layout("Chile", settings).glyphs);
        EXPECT_NEAR(moved.left - origin.left, entry.dx, 1.0f);
        EXPECT_NEAR(moved.top - origin.top, entry.dy, 1.0f);
    }
}

TEST_F(TextLayoutTest, LineSpacingScalesTheDistanceBetweenBaselines) {
    TextLayoutSettings settings = Settings("en", 20);
    const TextLayoutResult single = Layout("Oslo\nBern\nRiga", settings);
    settings.lineSpacing = 2;
    const TextLayoutResult doubled = Layout("Oslo\nBern\nRiga", settings);
    ASSERT_EQ(single.lines.size(), 3u);
    ASSERT_EQ(doubled.lines.size(), 3u);
    const float pitch = single.lines[2].baseline - single.lines[1].baseline;
    EXPECT_GT(pitch, 20);
    EXPECT_NEAR(doubled.lines[2].baseline - doubled.lines[1].baseline, 2 * pitch, 1.0f);
    EXPECT_NEAR(doubled.height - single.height, 2 * pitch, 2.0f);
}

TEST_F(TextLayoutTest, SpriteTagsBecomeInlineBoxesAndMalformedTagsStayText) {
    TextLayoutSettings settings = Settings("en", 30);
    settings.colour = {10, 20, 30, 200};
    const std::string text =
        "Flag <sprite=\"Flags\" index=3 tint=1> and <sprite name=Star>! <sprite index=x>";
    const TextLayoutResult result = Layout(text, settings);

    ASSERT_EQ(result.sprites.size(), 2u);
    const Engine::SpriteQuad& flag = result.sprites[0];
    EXPECT_EQ(flag.sheet, "Flags");
    EXPECT_EQ(flag.index, 3);
    EXPECT_TRUE(flag.tinted);
    EXPECT_EQ(flag.colour, settings.colour);
    const Engine::SpriteQuad& star = result.sprites[1];
    EXPECT_EQ(star.sheet, "");
    EXPECT_EQ(star.index, -1);
    EXPECT_EQ(star.name, "Star");
    EXPECT_FALSE(star.tinted);
    EXPECT_EQ(star.colour, (Engine::Color32{255, 255, 255, 200}));

    // Laid-out text: "Flag ␣ and ␣! <sprite index=x>", each sprite one code point.
    const std::u32string visible = U"Flag \uFFFC and \uFFFC! <sprite index=x>";
    EXPECT_EQ(result.glyphs.size(),
              visible.size() - 2 - std::count(visible.begin(), visible.end(), U' '));
    float flagEnd = 0;
    float andStart = INFINITY;
    for (const GlyphQuad& quad : result.glyphs) {
        if (quad.character < 4) {
            flagEnd = std::max(flagEnd, quad.rect.x + quad.rect.width);
        } else if (quad.character >= 7 && quad.character < 10) {
            andStart = std::min(andStart, quad.rect.x);
        }
    }
    EXPECT_GT(flag.rect.x, flagEnd);
    EXPECT_LT(flag.rect.x + flag.rect.width, andStart);
    EXPECT_FLOAT_EQ(flag.rect.width, flag.rect.height);
    EXPECT_GT(flag.rect.height, 30);
    EXPECT_NEAR(flag.rect.y, result.lines[0].baseline - flag.rect.height * 0.8f,
                flag.rect.height * 0.2f);
}

// Labels put sprite tags into text already stored reversed: such a tag keeps its place in the
// reading order and is drawn as a sprite, not as reversed letters.
TEST_F(TextLayoutTest, ASpriteTagPutIntoStoredReversedTextStaysATag) {
    struct Case {
        std::string before, tag, after;
    };
    const Case cases[] = {
        {"", "<sprite=\"Flags\" index=5 tint=0>", " إجابات سريعة +400"},
        {"أعلى نتيجة ", "<sprite name=Star>", " 12"},
        {"عدد ", "<sprite=\"Flags\" index=1>", ""},
    };
    TextLayoutSettings settings = Settings("ar", 28);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before + c.tag + c.after);
        settings.storedReversed = false;
        const TextLayoutResult expected = Layout(c.before + c.tag + c.after, settings);
        settings.storedReversed = true;
        const TextLayoutResult result = Layout(Engine::ReverseCodeUnits(c.after) + c.tag + Engine::ReverseCodeUnits(c.before), settings);
        ASSERT_EQ(result.sprites.size(), 1u);
        EXPECT_EQ(result.sprites[0].index, expected.sprites[0].index);
        EXPECT_EQ(result.sprites[0].rect.x, expected.sprites[0].rect.x);
        ASSERT_EQ(result.glyphs.size(), expected.glyphs.size());
        for (std::size_t i = 0; i < result.glyphs.size(); ++i) {
            EXPECT_EQ(result.glyphs[i].rect.x, expected.glyphs[i].rect.x);
            EXPECT_EQ(result.glyphs[i].character, expected.glyphs[i].character);
        }
    }
}

TEST_F(TextLayoutTest, StoredReversedTextIsDrawnAsTheTextItWasReversedFrom) {
    const std::string samples[] = {
        "عاصمة مصر هي القاهرة (2024) <sprite=\"Flags\" index=12>",
        "Kanji 𠮷野家 and عدد 123",
        "plain",
    };
    TextLayoutSettings settings = Settings("ar", 28, 250);
    for (const std::string& text : samples) {
        SCOPED_TRACE(text);
        const std::string stored = Engine::ReverseCodeUnits(text);
        EXPECT_NE(stored, text);
        EXPECT_EQ(Engine::ReverseCodeUnits(stored), text);

        settings.storedReversed = false;
        const TextLayoutResult expected = Layout(text, settings);
        const TextLayoutResult unreversed = Layout(stored, settings);
        settings.storedReversed = true;
        const TextLayoutResult result = Layout(stored, settings);

        ASSERT_EQ(result.glyphs.size(), expected.glyphs.size());
        for (std::size_t i = 0; i < result.glyphs.size(); ++i) {
            EXPECT_EQ(result.glyphs[i].rect.x, expected.glyphs[i].rect.x);
            EXPECT_EQ(result.glyphs[i].rect.y, expected.glyphs[i].rect.y);
            EXPECT_EQ(result.glyphs[i].uv.u0, expected.glyphs[i].uv.u0);
            EXPECT_EQ(result.glyphs[i].character, expected.glyphs[i].character);
        }
        ASSERT_EQ(result.sprites.size(), expected.sprites.size());
        for (std::size_t i = 0; i < result.sprites.size(); ++i) {
            EXPECT_EQ(result.sprites[i].rect.x, expected.sprites[i].rect.x);
            EXPECT_EQ(result.sprites[i].index, expected.sprites[i].index);
        }
        bool differs = unreversed.glyphs.size() != expected.glyphs.size();
        for (std::size_t i = 0; !differs && i < expected.glyphs.size(); ++i) {
            differs = unreversed.glyphs[i].uv.u0 != expected.glyphs[i].uv.u0;
        }
        EXPECT_TRUE(differs) << "the stored form drawn as it is should look different";
    }
}

TEST_F(TextLayoutTest, ArabicRunsRightToLeftWithTheFirstLetterRightmost) {
    TextLayoutSettings settings = Settings("ar", 32, 400);
    settings.rightToLeft = true;
    settings.horizontalAlignment = HorizontalAlignment::Right;
    const TextLayoutResult result = Layout("القاهرة", settings);
    ASSERT_FALSE(result.glyphs.empty());
    const auto rightmost = std::max_element(
        result.glyphs.begin(), result.glyphs.end(), [](const GlyphQuad& a, const GlyphQuad& b) {
            return a.rect.x + a.rect.width < b.rect.x + b.rect.width;
        });
    EXPECT_EQ(rightmost->character, 0u);
    EXPECT_NEAR(rightmost->rect.x + rightmost->rect.width, 400, 3);
}

TEST_F(TextLayoutTest, UnderlayQuadsAreTheGlyphsGrownAndOffset) {
    TextLayoutSettings settings = Settings("en", 32);
    settings.underlay = Engine::TextUnderlay{{0, 0, 0, 160}, 2, 3, 1.5f, 0};
    const TextLayoutResult result = Layout("Lima", settings);
    ASSERT_EQ(result.underlay.size(), result.glyphs.size());
    for (std::size_t i = 0; i < result.glyphs.size(); ++i) {
        const GlyphQuad& glyph = result.glyphs[i];
        const GlyphQuad& under = result.underlay[i];
        EXPECT_EQ(under.character, glyph.character);
        EXPECT_EQ(under.colour, (Engine::Color32{0, 0, 0, 160}));
        EXPECT_GT(under.rect.width, glyph.rect.width + 1);
        // The grown glyph is centred on the plain one, moved by the offset.
        EXPECT_NEAR(under.rect.x + under.rect.width / 2, glyph.rect.x + glyph.rect.width / 2 + 2,
                    1);
        EXPECT_NEAR(under.rect.y + under.rect.height / 2, glyph.rect.y + glyph.rect.height / 2 + 3,
                    1);
    }
}

TEST_F(TextLayoutTest, MissingFontsGiveAnEmptyLayoutThatNamesThem) {
    TextLayoutSettings settings = Settings("en", 24);
    settings.families = {"Zemlo No Such Family"};
    const TextLayoutResult none = Layout("Quito", settings);
    EXPECT_TRUE(none.glyphs.empty());
    EXPECT_FALSE(none.fits);
    EXPECT_EQ(none.missingFamilies, std::vector<std::string>{"Zemlo No Such Family"});

    settings.families.push_back("Noto Sans");
    const TextLayoutResult fallback = Layout("Quito", settings);
    EXPECT_EQ(fallback.glyphs.size(), 5u);
    EXPECT_EQ(fallback.missingFamilies, std::vector<std::string>{"Zemlo No Such Family"});
}

TEST_F(TextLayoutTest, RandomBytesAndSettingsNeverBreakTheLayout) {
    std::mt19937 random(20240611);
    const std::string fragments[] = {
        // pieces of sprite tags
        "<sprite", "=\"S\"", " index=", "7", "name=", ">", "tint=1",
        // separators and spaces
        "\n", "\r\n", "\t", " ",
        // scripts, a right-to-left mark, a combining accent, an object replacement character
        "عربي", "हिन्दी", "漢字かな", "\xE2\x80\x8F", "\xCC\x81", "\xEF\xBF\xBC",
        // a truncated sequence, an encoded surrogate, an overlong form, a byte never valid
        "\xF0\x9F", "\xED\xA0\x80", "\xC0\xAF", "\xFF",
    };
    for (int iteration = 0; iteration < 400; ++iteration) {
        std::string text;
        const int parts = static_cast<int>(random() % 24);
        for (int part = 0; part < parts; ++part) {
            if (random() % 3 == 0) {
                text += static_cast<char>(random() % 256);
            } else {
                text += fragments[random() % std::size(fragments)];
            }
        }
        TextLayoutSettings settings;
        const char* tags[] = {"en", "ar", "hi", "ja", "zh-TW", "ko", "xx-Bogus", ""};
        settings.languageTag = tags[random() % std::size(tags)];
        settings.fontSize = static_cast<float>(random() % 80) - 5;
        settings.width = static_cast<float>(random() % 400) - 20;
        settings.height = static_cast<float>(random() % 200) - 20;
        settings.wordWrapping = random() % 2 == 0;
        settings.bestFit = random() % 4 == 0;
        settings.minFontSize = static_cast<float>(random() % 30);
        settings.maxFontSize = static_cast<float>(random() % 90);
        settings.lineSpacing = static_cast<float>(random() % 30) / 10 - 0.5f;
        settings.rightToLeft = random() % 2 == 0;
        settings.storedReversed = random() % 3 == 0;
        settings.horizontalAlignment = static_cast<HorizontalAlignment>(random() % 3);
        settings.verticalAlignment = static_cast<VerticalAlignment>(random() % 3);
        if (random() % 5 == 0) {
            settings.underlay = Engine::TextUnderlay{{0, 0, 0, 255}, 1, 1, 1, 1};
        }

        const TextLayoutResult result = Layout(text, settings);
        ASSERT_TRUE(std::isfinite(result.fontSize) && result.fontSize >= 1) << iteration;
        for (const auto* quads : {&result.glyphs, &result.underlay}) {
            for (const GlyphQuad& quad : *quads) {
                ASSERT_GE(quad.page, 0);
                ASSERT_LT(quad.page, Atlas().PageCount());
                ASSERT_TRUE(quad.uv.u0 >= 0 && quad.uv.u1 <= 1 && quad.uv.u0 < quad.uv.u1);
                ASSERT_TRUE(quad.uv.v0 >= 0 && quad.uv.v1 <= 1 && quad.uv.v0 < quad.uv.v1);
                ASSERT_TRUE(std::isfinite(quad.rect.x) && std::isfinite(quad.rect.y));
            }
        }
    }
}

} // namespace
} // namespace TextTests
