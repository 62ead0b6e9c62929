// Shaping: Arabic joining and order, Devanagari conjuncts, regional Han forms, mixed directions.

#include <gtest/gtest.h>

#include <algorithm>

#include "TextTestSupport.h"

namespace TextTests {
namespace {

using Engine::ShapedGlyph;
using Engine::ShapedParagraph;

using TextShaperTest = TextTest;

// The glyph drawn for the code point at `cluster`.
const ShapedGlyph* GlyphOf(const std::vector<ShapedGlyph>& glyphs, std::uint32_t cluster) {
    auto found = std::find_if(glyphs.begin(), glyphs.end(),
                              [&](const ShapedGlyph& glyph) { return glyph.cluster == cluster; });
    return found == glyphs.end() ? nullptr : &*found;
}

TEST_F(TextShaperTest, ArabicLettersJoinAndTheFirstLetterEndsUpRightmost) {
    const std::string word = "محمد"; // every letter joins: initial, medial, medial, final
    const ShapedParagraph joined = Shape(word, "ar");
    EXPECT_TRUE(joined.rightToLeft);
    const std::vector<ShapedGlyph> glyphs = joined.VisualGlyphs();
    ASSERT_EQ(glyphs.size(), 4u);
    EXPECT_EQ(glyphs.back().cluster, 0u);
    EXPECT_EQ(glyphs.front().cluster, 3u);

    for (std::uint32_t i = 0; i < joined.text.size(); ++i) {
        SCOPED_TRACE(i);
        const std::u32string letter(1, joined.text[i]);
        const ShapedParagraph isolated =
            Engine::TextShaper::Shape(Fonts(), letter, Fonts().FacesForLanguage("ar"), "ar", false);
        const ShapedGlyph* form = GlyphOf(glyphs, i);
        ASSERT_NE(form, nullptr);
        ASSERT_EQ(isolated.VisualGlyphs().size(), 1u);
        EXPECT_NE(form->glyph, isolated.VisualGlyphs().front().glyph);
    }
}

TEST_F(TextShaperTest, LeftToRightNumbersKeepTheirOrderInsideRightToLeftText) {
    const ShapedParagraph shaped = Shape("عدد 1234 سكان", "ar");
    const std::vector<ShapedGlyph> glyphs = shaped.VisualGlyphs();
    std::vector<std::uint32_t> clusters;
    for (const ShapedGlyph& glyph : glyphs) {
        clusters.push_back(glyph.cluster);
    }
    // Visual order, left to right: the last word, the number as written, the first word.
    const auto number = std::find(clusters.begin(), clusters.end(), 4u);
    ASSERT_NE(number, clusters.end());
    ASSERT_LE(number + 4, clusters.end());
    EXPECT_EQ(std::vector<std::uint32_t>(number, number + 4),
              (std::vector<std::uint32_t>{4, 5, 6, 7}));
    EXPECT_TRUE(std::all_of(clusters.begin(), number, [](std::uint32_t c) { return c > 7; }));
    EXPECT_TRUE(std::all_of(number + 4, clusters.end(), [](std::uint32_t c) { return c < 4; }));
}

TEST_F(TextShaperTest, DevanagariFormsConjuncts) {
    const ShapedParagraph shaped = Shape("क्षत्रिय", "hi");
    const std::vector<ShapedGlyph> glyphs = shaped.VisualGlyphs();
    EXPECT_EQ(shaped.text.size(), 8u);
    EXPECT_LT(glyphs.size(), shaped.text.size());
    EXPECT_TRUE(std::none_of(glyphs.begin(), glyphs.end(),
                             [](const ShapedGlyph& glyph) { return glyph.glyph == 0; }));
}

TEST_F(TextShaperTest, TheSameHanCharacterTakesItsRegionalFormInEachChineseAndJapaneseFace) {
    for (const char* character : {"骨", "令", "述"}) {
        SCOPED_TRACE(character);
        std::vector<std::uint32_t> glyphs;
        for (const char* tag : {"zh-CN", "zh-TW", "ja"}) {
            const std::vector<ShapedGlyph> shaped = Shape(character, tag).VisualGlyphs();
            ASSERT_EQ(shaped.size(), 1u);
            EXPECT_NE(shaped.front().glyph, 0u);
            glyphs.push_back(shaped.front().glyph);
        }
        EXPECT_NE(glyphs[0], glyphs[1]) << "SC and TC";
        EXPECT_NE(glyphs[0], glyphs[2]) << "SC and JP";
        EXPECT_NE(glyphs[1], glyphs[2]) << "TC and JP";
    }
}

// In Chinese, Japanese and Korean text the Latin letters, digits and ASCII punctuation come from
// the Latin family, as in every other language; the CJK characters from the regional face.
// Arabic keeps its own face's digits.
TEST_F(TextShaperTest, CjkTextDrawsItsLatinLettersAndDigitsWithTheLatinFamily) {
    const struct {
        const char* tag;
        const char* text;
        const char* cjkFamily;
    } cases[] = {
        {"ja", "の1ゲームで1,500点", "Noto Sans CJK JP"},
        {"zh-CN", "第3题: 100%", "Noto Sans CJK SC"},
        {"ko", "1,500점 OK", "Noto Sans CJK KR"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        const ShapedParagraph shaped = Shape(c.text, c.tag);
        for (const ShapedGlyph& glyph : shaped.VisualGlyphs()) {
            const char32_t character = shaped.text[glyph.cluster];
            if (character == U' ') {
                continue;
            }
            SCOPED_TRACE(static_cast<unsigned>(character));
            EXPECT_EQ(Fonts().Info(glyph.face).family, character < 0x7F ? "Noto Sans" : c.cjkFamily);
        }
    }
    const ShapedParagraph arabic = Shape("عدد 1234", "ar");
    for (const ShapedGlyph& glyph : arabic.VisualGlyphs()) {
        EXPECT_EQ(Fonts().Info(glyph.face).family, "Noto Sans Arabic");
    }
}

TEST_F(TextShaperTest, ARightToLeftParagraphPutsItsFirstLatinWordRightmost) {
    const ShapedParagraph ltr = Shape("one two", "en", false);
    const ShapedParagraph rtl = Shape("one two", "en", true);
    EXPECT_FALSE(ltr.rightToLeft);
    EXPECT_TRUE(rtl.rightToLeft);
    // Latin stays left to right inside the words either way; only neutrals between runs move.
    EXPECT_EQ(ltr.VisualGlyphs().front().cluster, 0u);
    EXPECT_EQ(rtl.VisualGlyphs().front().cluster, 0u);

    const ShapedParagraph mixed = Shape("one عدد", "en", true);
    const std::vector<ShapedGlyph> glyphs = mixed.VisualGlyphs();
    EXPECT_EQ(glyphs.back().cluster, 2u) << "the Latin word ends the line on the right";
}

TEST_F(TextShaperTest, AnInlineObjectIsOneGlyphOfNoFaceWithTheGivenAdvance) {
    const std::u32string text = U"a\uFFFCb";
    const ShapedParagraph shaped =
        Engine::TextShaper::Shape(Fonts(), text, Fonts().FacesForLanguage("en"), "en", false, 1.5f);
    const std::vector<ShapedGlyph> glyphs = shaped.VisualGlyphs();
    ASSERT_EQ(glyphs.size(), 3u);
    EXPECT_FALSE(glyphs[1].face.IsValid());
    EXPECT_EQ(glyphs[1].cluster, 1u);
    EXPECT_FLOAT_EQ(glyphs[1].advance, 1.5f);
}

} // namespace
} // namespace TextTests
