// Arabic presentation forms for fonts without OpenType joining.

#include <gtest/gtest.h>

#include "TextTestSupport.h"
#include "engine/text/ArabicShaping.h"

namespace TextTests {
namespace {

TEST(ArabicShapingTest, LettersTakeTheirJoinedFormsAndDigitsStayLatin) {
    const struct {
        const char* text;
        std::u32string forms;
    } cases[] = {
        // initial, medial, medial, final; the digits and the space untouched
        {"محمد 123", U"\uFEE3\uFEA4\uFEE4\uFEAA 123"},
        // lam and alef become one final ligature after a joining letter
        {"سلام", U"\uFEB3\uFEFC\uFEE1"},
        // a lone letter is isolated; Latin around it is kept
        {"A ب B", U"A \uFE8F B"},
        {"", U""},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.text);
        EXPECT_EQ(CodePoints(Engine::ArabicShaping::ToPresentationForms(entry.text)), entry.forms);
    }
}

TEST(ArabicShapingTest, MalformedBytesBecomeReplacementCharacters) {
    EXPECT_EQ(CodePoints(Engine::ArabicShaping::ToPresentationForms("\xFFب\xC0")),
              U"\uFFFD\uFE8F\uFFFD");
}

} // namespace
} // namespace TextTests
