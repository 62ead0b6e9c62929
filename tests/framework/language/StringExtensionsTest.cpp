#include "framework/language/StringExtensions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LocalisationTestFixture.h"

namespace Korvo {
namespace {

struct ReverseCase {
    const char* what;
    std::string text;
    std::string reversed;
};

TEST(StringExtensionsTest, ReverseReversesUtf16CodeUnits) {
    const std::vector<ReverseCase> cases = {
        {"empty", "", ""},
        {"ascii", "01:05", "50:10"},
        {"two-byte letters", "Tschüss", "ssühcsT"},
        {"arabic", "مرحبا 12", "21 ابحرم"},
        {"three-byte letters", "第5位", "位5第"},
        // A combining accent is a code unit of its own and moves in front of its letter.
        {"combining mark", "e\xCC\x81x", "x\xCC\x81" "e"},
        // The surrogates of a character beyond the BMP come apart; each becomes U+FFFD.
        {"astral character", "a\xF0\x9F\x98\x80" "b", "b\xEF\xBF\xBD\xEF\xBF\xBD" "a"},
        {"malformed byte", "a\xFF" "b", "b\xEF\xBF\xBD" "a"},
    };
    for (const ReverseCase& c : cases) {
        EXPECT_EQ(StringExtensions::Reverse(c.text), c.reversed) << c.what;
    }
}

class ReplaceLocalisedTest : public LocalisationTests::LocalisationFixture {
protected:
    void SetUp() override { WriteTable({.supported = {"EnglishGB", "Arabic"}}); }
};

TEST_F(ReplaceLocalisedTest, ReplacesEveryOccurrenceLeftToRight) {
    OverrideLanguage(Language::Language::EnglishGB);

    EXPECT_EQ(StringExtensions::ReplaceLocalised("Score: {2} of {2}", "{2}", "120"), "Score: 120 of 120");
    EXPECT_EQ(StringExtensions::ReplaceLocalised("aaa", "aa", "b"), "ba");
    EXPECT_EQ(StringExtensions::ReplaceLocalised("no marker", "{2}", "120"), "no marker");
    EXPECT_EQ(StringExtensions::ReplaceLocalised("abc", "", "x"), "abc");
}

TEST_F(ReplaceLocalisedTest, ReversesTheReplacementForRightToLeftLanguages) {
    OverrideLanguage(Language::Language::Arabic);

    EXPECT_EQ(StringExtensions::ReplaceLocalised("{2} نقطة", "{2}", "1,250"), "052,1 نقطة");
}

} // namespace
} // namespace Korvo
