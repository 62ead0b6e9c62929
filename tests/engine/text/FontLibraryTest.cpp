// Finding fonts: families through fontconfig, the game's languages, lazy opening, fallback.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "TextTestSupport.h"
#include "engine/text/FontFamilies.h"

namespace TextTests {
namespace {

using Engine::FontFaceId;

using FontLibraryTest = TextTest;

TEST_F(FontLibraryTest, EveryGameLanguageFindsItsFamilyAndHasAGlyphForEachCharacterOfItsSample) {
    for (const LanguageSample& language : GameLanguages) {
        SCOPED_TRACE(language.tag);
        std::vector<std::string> missing;
        const std::vector<FontFaceId> faces = Fonts().FacesForLanguage(language.tag, &missing);
        EXPECT_TRUE(missing.empty()) << missing.front();
        ASSERT_FALSE(faces.empty());
        EXPECT_EQ(Fonts().Info(faces.front()).family, language.primaryFamily);

        const Engine::ShapedParagraph shaped = Shape(language.sample, language.tag);
        ASSERT_FALSE(shaped.runs.empty());
        for (const Engine::ShapedGlyph& glyph : shaped.VisualGlyphs()) {
            EXPECT_TRUE(glyph.face.IsValid());
            EXPECT_NE(glyph.glyph, 0u)
                << "notdef for U+" << std::hex << static_cast<unsigned>(shaped.text[glyph.cluster]);
        }
    }
}

// Headings are bold in every script: each language's primary family has a bold face of its own
// (the same family and, for the CJK collection, the same region), which covers its sample.
TEST_F(FontLibraryTest, EveryGameLanguageFindsTheBoldFaceOfItsFamily) {
    const auto isBold = [](FontFaceId face) { return Fonts().Info(face).weight >= 200; };
    for (const LanguageSample& language : GameLanguages) {
        SCOPED_TRACE(language.tag);
        const std::vector<FontFaceId> regular = Fonts().FacesForLanguage(language.tag);
        std::vector<std::string> missing;
        const std::vector<FontFaceId> bold = Fonts().FacesForLanguage(language.tag, &missing, true);
        EXPECT_TRUE(missing.empty()) << missing.front();
        ASSERT_FALSE(regular.empty());
        ASSERT_FALSE(bold.empty());
        EXPECT_NE(bold.front(), regular.front());
        EXPECT_EQ(Fonts().Info(bold.front()).family, language.primaryFamily);
        EXPECT_TRUE(isBold(bold.front())) << Fonts().Info(bold.front()).file;
        EXPECT_FALSE(isBold(regular.front())) << Fonts().Info(regular.front()).file;

        const Engine::ShapedParagraph shaped =
            Engine::TextShaper::Shape(Fonts(), CodePoints(language.sample), bold, language.tag, false);
        for (const Engine::ShapedGlyph& glyph : shaped.VisualGlyphs()) {
            EXPECT_NE(glyph.glyph, 0u) << "notdef for U+" << std::hex << static_cast<unsigned>(shaped.text[glyph.cluster]);
        }
    }
    // The CJK collection's bold faces keep their region.
    std::set<int> indices;
    for (const char* family : {"Noto Sans CJK JP", "Noto Sans CJK SC", "Noto Sans CJK TC", "Noto Sans CJK KR"}) {
        const std::optional<FontFaceId> face = Fonts().FindFamily(family, true);
        ASSERT_TRUE(face.has_value()) << family;
        indices.insert(Fonts().Info(*face).index);
    }
    EXPECT_EQ(indices.size(), 4u);
}

TEST_F(FontLibraryTest, LanguageTagsPickTheirRegionalFamily) {
    const struct {
        const char* tag;
        const char* family;
    } cases[] = {
        {"zh-Hans", "Noto Sans CJK SC"},    {"zh-Hant", "Noto Sans CJK TC"},
        {"zh-Hant-HK", "Noto Sans CJK HK"}, {"zh_TW", "Noto Sans CJK TC"},
        {"ZH-cn", "Noto Sans CJK SC"},      {"zh", "Noto Sans CJK SC"},
        {"ja-JP", "Noto Sans CJK JP"},      {"ko-KR", "Noto Sans CJK KR"},
        {"AR-EG", "Noto Sans Arabic"},      {"hi-IN", "Noto Sans Devanagari"},
        {"sr-Cyrl", "Noto Sans"},           {"", "Noto Sans"},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.tag);
        const std::vector<std::string> families = Engine::FontFamiliesForLanguage(entry.tag);
        ASSERT_FALSE(families.empty());
        EXPECT_EQ(families.front(), entry.family);
        EXPECT_EQ(std::set<std::string>(families.begin(), families.end()).size(), families.size())
            << "a family is listed twice";
    }
}

TEST_F(FontLibraryTest, RegionalCjkFamiliesAreDifferentFacesOfOneCollection) {
    std::set<int> indices;
    std::set<std::string> files;
    for (const char* family :
         {"Noto Sans CJK JP", "Noto Sans CJK SC", "Noto Sans CJK TC", "Noto Sans CJK KR"}) {
        const FontFaceId face = Family(family);
        ASSERT_TRUE(face.IsValid());
        indices.insert(Fonts().Info(face).index);
        files.insert(Fonts().Info(face).file);
    }
    EXPECT_EQ(files.size(), 1u);
    EXPECT_EQ(indices.size(), 4u);
}

TEST_F(FontLibraryTest, AMissingFamilyIsReportedAndSkipped) {
    EXPECT_FALSE(Fonts().FindFamily("Zemlo No Such Family").has_value());

    std::vector<std::string> missing;
    const std::vector<std::string> families{"Zemlo No Such Family", "Noto Sans"};
    const std::vector<FontFaceId> faces = Fonts().FindFamilies(families, &missing);
    ASSERT_EQ(faces.size(), 1u);
    EXPECT_EQ(Fonts().Info(faces.front()).family, "Noto Sans");
    EXPECT_EQ(missing, std::vector<std::string>{"Zemlo No Such Family"});
}

TEST(FontLibraryLazyTest, AFaceIsOpenedOnlyWhenAGlyphIsFirstAskedOfIt) {
    Engine::FontLibrary fonts;
    const std::vector<FontFaceId> faces = fonts.FacesForLanguage("ja");
    ASSERT_GE(faces.size(), 2u);
    EXPECT_EQ(fonts.OpenFaceCount(), 0u);

    EXPECT_TRUE(fonts.HasGlyph(faces.front(), U'東'));
    EXPECT_TRUE(fonts.IsOpen(faces.front()));
    EXPECT_EQ(fonts.OpenFaceCount(), 1u);
    EXPECT_FALSE(fonts.IsOpen(faces[1]));
}

TEST_F(FontLibraryTest, DigitsInArabicTextComeFromTheArabicFaceAndLatinLettersFromNotoSans) {
    const FontFaceId arabic = Family("Noto Sans Arabic");
    const FontFaceId latin = Family("Noto Sans");
    const Engine::ShapedParagraph shaped = Shape("عام 2024 FIFA", "ar");
    int digits = 0;
    int letters = 0;
    for (const Engine::ShapedGlyph& glyph : shaped.VisualGlyphs()) {
        const char32_t c = shaped.text[glyph.cluster];
        if (c >= U'0' && c <= U'9') {
            EXPECT_EQ(glyph.face, arabic);
            ++digits;
        } else if (c >= U'A' && c <= U'Z') {
            EXPECT_EQ(glyph.face, latin);
            ++letters;
        }
    }
    EXPECT_EQ(digits, 4);
    EXPECT_EQ(letters, 4);
}

} // namespace
} // namespace TextTests
