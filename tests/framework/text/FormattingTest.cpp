/*
 * Checks the exact strings that Formatting builds for times, speeds, colours, lists, dictionaries
 * and whole numbers. The tests share a fixture that sets the display language before each one,
 * since time and number output depends on that language; a test that needs another language
 * overrides it again before it formats. Times and grouped numbers run through tables of cases
 * whose failure messages name the case, while the other tests state their inputs inline.
 */
#include "framework/text/Formatting.h"

#include <gtest/gtest.h>

#include <list>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "../language/LocalisationTestFixture.h"
#include "engine/core/Exceptions.h"
#include "framework/language/LanguageNames.h"

namespace Korvo::Text {
namespace {

using Language::Language;
using TimeUnit = Formatting::TimeUnit;

class FormattingTest : public LocalisationTests::LocalisationFixture {
protected:
    // gtest builds a new fixture for each test, so each one begins in EnglishGB whatever language
    // the test before it chose. The expected strings count on that unless the test overrides it.
    FormattingTest() {
        WriteTableOfAllLanguages();
        OverrideLanguage(Language::EnglishGB);
    }
};

// min is the finest unit shown and max the coarsest; a pair given the other way round expects an
// empty string.
struct TimeCase {
    float seconds;
    TimeUnit min;
    TimeUnit max;
    const char* expected;
};

TEST_F(FormattingTest, GetFormattedTimeShowsTheUnitsFromMinToMax) {
    using enum TimeUnit;
    // 3725.07 seconds is 1 hour, 2 minutes and 5.07 seconds, hence 01:02:05.07. Negative times
    // show as zero, and long ones stop at 599940 seconds, which is 166 hours and 39 minutes, so
    // 1e9 prints the same text. Digits are cut, not rounded: 59.999 gives 99 hundredths instead of
    // rolling over to 00. Yet 0.29f is stored slightly below 0.29 and must still print 29, where
    // cutting the exact stored value would give 28.
    const std::vector<TimeCase> cases = {
        {3725.07f, Hundredths, Hours, "01:02:05.07"},
        {65.5f, Seconds, Minutes, "01:05"},
        {9.25f, Hundredths, Seconds, "09.25"},
        {0.0f, Hundredths, Hours, "00:00:00.00"},
        {-5.0f, Hundredths, Hours, "00:00:00.00"},
        {1e9f, Hundredths, Hours, "166:39:00.00"},
        {599940.0f, Hundredths, Hours, "166:39:00.00"},
        // Minutes are the remainder within the hour even when hours are hidden.
        {3660.0f, Seconds, Minutes, "01:00"},
        {36000.0f, Hours, Hours, "10"},
        {5400.0f, Minutes, Hours, "01:30"},
        {59.999f, Hundredths, Hundredths, "99"},
        // Single-precision values that lie just below their hundredth.
        {0.01f, Hundredths, Hours, "00:00:00.01"},
        {0.29f, Hundredths, Seconds, "00.29"},
        {1.13f, Hundredths, Seconds, "01.13"},
        {12.0f, Seconds, Minutes, "00:12"},
        {65.5f, Minutes, Seconds, ""},
        {65.5f, Seconds, Seconds, "05"},
        {65.5f, Seconds, Hundredths, ""},
        {65.5f, Hours, Minutes, ""},
    };
    for (const TimeCase& c : cases) {
        EXPECT_EQ(Formatting::GetFormattedTime(c.seconds, c.min, c.max), c.expected)
            << c.seconds << " " << static_cast<int>(c.min) << ".." << static_cast<int>(c.max);
    }
}

TEST_F(FormattingTest, GetFormattedTimeIsReversedForArabic) {
    // The whole string is mirrored character by character, separators included: 01:05 becomes
    // 50:10.
    OverrideLanguage(Language::Arabic);
    EXPECT_EQ(Formatting::GetFormattedTime(65.5f, TimeUnit::Seconds, TimeUnit::Minutes), "50:10");
    EXPECT_EQ(Formatting::GetFormattedTime(3725.07f, TimeUnit::Hundredths, TimeUnit::Hours), "70.50:20:10");
}

// The input is in metres per second, so the factor is 3.6 for kph and about 2.237 for mph. 10 m/s
// is 22.369 mph and prints 22.36, where rounding would give 22.37. The sign survives the cut, and
// large values are not grouped.
TEST_F(FormattingTest, GetFormattedSpeedTruncatesToHundredths) {
    EXPECT_EQ(Formatting::GetFormattedSpeed(2.5f, true), "9.00kph");
    EXPECT_EQ(Formatting::GetFormattedSpeed(1.0f, true), "3.60kph");
    EXPECT_EQ(Formatting::GetFormattedSpeed(10.0f, false), "22.36mph");
    EXPECT_EQ(Formatting::GetFormattedSpeed(0.47f, false), "1.05mph");
    EXPECT_EQ(Formatting::GetFormattedSpeed(0.0f, true), "0.00kph");
    EXPECT_EQ(Formatting::GetFormattedSpeed(-2.5f, true), "-9.00kph");
    EXPECT_EQ(Formatting::GetFormattedSpeed(-0.1f, true), "-0.36kph");
    EXPECT_EQ(Formatting::GetFormattedSpeed(100000.0f, true), "360000.00kph");
}

TEST_F(FormattingTest, HexDigitsAndColourCodes) {
    const std::string digits = "0123456789ABCDEF";
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(Formatting::GetHexCharFromInt(i), digits[static_cast<std::size_t>(i)]);
    }
    EXPECT_THROW(Formatting::GetHexCharFromInt(-1), Engine::ArgumentError);
    EXPECT_THROW(Formatting::GetHexCharFromInt(16), Engine::ArgumentError);

    // The fourth component never reaches the code, whether it is 0x80, 0 or 255. Small components
    // keep their leading zero, so 0x0F gives 0F.
    EXPECT_EQ(Formatting::GetHexCodeFromColour({0x12, 0xAB, 0x0F, 0x80}), "12AB0F");
    EXPECT_EQ(Formatting::GetHexCodeFromColour({255, 255, 255, 0}), "FFFFFF");
    EXPECT_EQ(Formatting::GetHexCodeFromColour({0, 0, 0, 255}), "000000");
}

TEST_F(FormattingTest, GetFormattedListJoinsTheLastItemWithAnd) {
    using Items = std::vector<const char*>;
    EXPECT_EQ(Formatting::GetFormattedList(Items{"a", "b", "c"}), "a, b and c");
    EXPECT_EQ(Formatting::GetFormattedList(Items{"a", "b"}), "a and b");
    EXPECT_EQ(Formatting::GetFormattedList(Items{"a"}), "a");
    EXPECT_EQ(Formatting::GetFormattedList(Items{}), "");
    // Null items are skipped; a null last item leaves no dangling " and ".
    EXPECT_EQ(Formatting::GetFormattedList(Items{"a", "b", nullptr}), "a and b");
    // Joiners depend on the items that remain, not on their positions: with the nulls gone, a, b
    // and c join as if they were the whole list.
    EXPECT_EQ(Formatting::GetFormattedList(Items{nullptr, "a", nullptr, "b", "c"}), "a, b and c");
    EXPECT_EQ(Formatting::GetFormattedList(Items{nullptr}), "");

    // With true as the second argument, line breaks replace both the commas and the final "and".
    EXPECT_EQ(Formatting::GetFormattedList(Items{"a", "b", nullptr, "c"}, true), "a\nb\nc");
    EXPECT_EQ(Formatting::GetFormattedList(std::list<int>{1, 2, 3}), "1, 2 and 3");
    EXPECT_EQ(Formatting::GetFormattedList(std::vector<double>{1.5, 2.0}), "1.5 and 2");
    EXPECT_EQ(Formatting::GetFormattedList(std::vector<std::optional<std::string>>{"x", std::nullopt, "y"}), "x and y");
    const std::string first = "p";
    // Pointers to strings are followed to their text, and a plain array works as well as a
    // container.
    const std::string* pointers[] = {&first, nullptr};
    EXPECT_EQ(Formatting::GetFormattedList(pointers), "p");
}

TEST_F(FormattingTest, GetFormattedDictionaryWritesKeyColonValue) {
    const std::map<std::string, int> scores = {{"a", 1}, {"b", 2}, {"c", 3}};
    EXPECT_EQ(Formatting::GetFormattedDictionary(scores), "a: 1, b: 2 and c: 3");
    EXPECT_EQ(Formatting::GetFormattedDictionary(scores, true), "a: 1\nb: 2\nc: 3");
    EXPECT_EQ(Formatting::GetFormattedDictionary(std::map<std::string, int>{}), "");
    // Unlike a null list item, an entry with a null value is kept: its key and colon are written
    // with nothing after them, which leaves two spaces before "and".
    const std::map<int, const char*> withNull = {{1, nullptr}, {2, "two"}};
    EXPECT_EQ(Formatting::GetFormattedDictionary(withNull), "1:  and 2: two");
}

struct NumberCase {
    Language language;
    const char* million; // 1234567
    const char* thousand; // 1234
};

TEST_F(FormattingTest, FormatNumberUsesTheGroupingOfTheDisplayCultureInLatinDigits) {
    using enum Language;
    const std::vector<NumberCase> cases = {
        {EnglishGB, "1,234,567", "1,234"},
        {EnglishUS, "1,234,567", "1,234"},
        {EnglishAU, "1,234,567", "1,234"},
        {FrenchFR, "1\u202F234\u202F567", "1\u202F234"},
        {FrenchCA, "1\u00A0234\u00A0567", "1\u00A0234"},
        {Italian, "1.234.567", "1.234"},
        {German, "1.234.567", "1.234"},
        {SpanishSP, "1.234.567", "1.234"},
        {SpanishLatin, "1.234.567", "1.234"},
        {PortugueseBR, "1.234.567", "1.234"},
        {PortuguesePT, "1\u00A0234\u00A0567", "1\u00A0234"},
        {Japanese, "1,234,567", "1,234"},
        {ChineseSimplified, "1,234,567", "1,234"},
        {ChineseTraditional, "1,234,567", "1,234"},
        {Korean, "1,234,567", "1,234"},
        {Arabic, "1,234,567", "1,234"},
        {Russian, "1\u00A0234\u00A0567", "1\u00A0234"},
        {Turkish, "1.234.567", "1.234"},
        {Dutch, "1.234.567", "1.234"},
        {Hindi, "12,34,567", "1,234"},
        {Filipino, "1,234,567", "1,234"},
    };
    for (const NumberCase& c : cases) {
        OverrideLanguage(c.language);
        // The call is qualified in full because plain Language means the enum here, not the
        // namespace.
        EXPECT_EQ(Formatting::FormatNumber(1234567), c.million) << Korvo::Language::GetLanguageName(c.language);
        EXPECT_EQ(Formatting::FormatNumber(1234), c.thousand) << Korvo::Language::GetLanguageName(c.language);
        EXPECT_EQ(Formatting::FormatNumber(999), "999") << Korvo::Language::GetLanguageName(c.language);
    }
}

TEST_F(FormattingTest, FormatNumberHandlesLargeNegativeAndSmallNumbers) {
    EXPECT_EQ(Formatting::FormatNumber(0), "0");
    EXPECT_EQ(Formatting::FormatNumber(-1234567), "-1,234,567");
    // This is the largest signed 64-bit value, so no step on the way may narrow it.
    EXPECT_EQ(Formatting::FormatNumber(9223372036854775807), "9,223,372,036,854,775,807");
    OverrideLanguage(Language::Hindi);
    EXPECT_EQ(Formatting::FormatNumber(123456789), "12,34,56,789");
    // The formatter of a culture is kept; switching back and forth still formats each correctly.
    OverrideLanguage(Language::German);
    EXPECT_EQ(Formatting::FormatNumber(123456789), "123.456.789");
    OverrideLanguage(Language::Hindi);
    EXPECT_EQ(Formatting::FormatNumber(123456789), "12,34,56,789");
}

} // namespace
} // namespace Korvo::Text
