/*
 * Checks that ShortDate turns a tick count and a culture name into that culture's numeric date,
 * using the ticks as given and a four-digit year.
 */
#include "framework/text/ShortDate.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using Engine::Serialization::DateTime;
using Engine::Serialization::DateTimeKind;
using Korvo::Text::ShortDate;

// 2026-12-23 09:41:05 as ticks since 0001-01-01.
constexpr std::int64_t Ticks20261223 = 639'336'156'650'000'000;

TEST(ShortDateTest, WritesTheCulturesShortPatternWithTheFullYear) {
    const DateTime date{Ticks20261223, DateTimeKind::Local};
    // A name that is no culture still yields a date, month first, instead of an error.
    const struct {
        const char* culture;
        const char* expected;
    } cases[] = {
        {"en-GB", "23/12/2026"}, {"en-US", "12/23/2026"}, {"de-DE", "23.12.2026"}, {"fr-FR", "23/12/2026"},
        {"ja-JP", "2026/12/23"}, {"nl-NL", "23-12-2026"}, {"", "12/23/2026"},      {"not a culture!", "12/23/2026"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ShortDate::Format(date, c.culture), c.expected) << c.culture;
    }
}

TEST(ShortDateTest, ReadsTheTicksAsTheyAreWhateverTheirKind) {
    // Two minutes before midnight stays on the same day in every kind: no time-zone shift.
    const std::int64_t lateEvening = Ticks20261223 + (14LL * 3600 + 17 * 60) * 10'000'000;
    for (const DateTimeKind kind : {DateTimeKind::Utc, DateTimeKind::Local, DateTimeKind::Unspecified}) {
        EXPECT_EQ(ShortDate::Format(DateTime{lateEvening, kind}, "en-GB"), "23/12/2026");
    }
}

TEST(ShortDateTest, CountsEarlyDatesInTheGregorianCalendar) {
    // Tick 0 is the first day of year 1; the Julian calendar would call it 3 January.
    EXPECT_EQ(ShortDate::Format(DateTime{0, DateTimeKind::Unspecified}, "en-GB"), "01/01/0001");
    EXPECT_EQ(ShortDate::Format(DateTime{0, DateTimeKind::Unspecified}, "en-US"), "1/1/0001");
}

TEST(ShortDateTest, ArabicDatesUseLatinDigits) {
    const std::string text = ShortDate::Format(DateTime{Ticks20261223, DateTimeKind::Local}, "ar-EG");
    // Only the digits are checked, leaving order and separators open. "2026" does not contain
    // "23", so the second search really finds the day.
    EXPECT_NE(text.find("2026"), std::string::npos) << text;
    EXPECT_NE(text.find("23"), std::string::npos) << text;
}

} // namespace
