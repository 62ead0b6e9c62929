/*
 * Turns a tick count into date text through ICU. ShortFormatFor builds a short-date formatter for
 * the culture and WithFullYear widens the year in its pattern; Format then gives it a UTC calendar
 * and feeds it milliseconds since 1970. The formatter is built afresh on each call, so calls share
 * no state here.
 */
#include "framework/text/ShortDate.h"

#include <unicode/datefmt.h>
#include <unicode/gregocal.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <cstdint>
#include <limits>
#include <memory>

#include "engine/platform/DeviceLocale.h"

namespace Korvo::Text {
namespace {

// Ticks are 100 ns long and count from 0001-01-01; this many have passed by 1970-01-01, where
// ICU's time starts.
constexpr std::int64_t TicksAtUnixEpoch = 621'355'968'000'000'000;
constexpr std::int64_t TicksPerMillisecond = 10'000;

// Years of one or two letters ("y", "yy") written with four digits ("yyyy"); quoted text kept.
icu::UnicodeString WithFullYear(const icu::UnicodeString& pattern) {
    icu::UnicodeString result;
    bool quoted = false;
    for (int32_t i = 0; i < pattern.length();) {
        const char16_t c = pattern.charAt(i);
        // A doubled quote, which stands for a literal apostrophe, flips the flag twice and so
        // leaves the state unchanged.
        if (c == u'\'') {
            quoted = !quoted;
            result.append(c);
            ++i;
            continue;
        }
        if (quoted || c != u'y') {
            result.append(c);
            ++i;
            continue;
        }
        int32_t run = 0;
        while (i + run < pattern.length() && pattern.charAt(i + run) == u'y') {
            ++run;
        }
        // "d/M/yy" becomes "d/M/yyyy"; a run of three or more letters is copied at its own length.
        result.append(run <= 2 ? icu::UnicodeString(u"yyyy") : pattern.tempSubString(i, run));
        i += run;
    }
    return result;
}

std::unique_ptr<icu::DateFormat> ShortFormatFor(std::string_view cultureName) {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale = icu::Locale::forLanguageTag(icu::StringPiece(cultureName.data(), static_cast<int32_t>(cultureName.size())), status);
    if (cultureName.empty() || U_FAILURE(status) || locale.isBogus() || std::string_view(locale.getLanguage()).empty()) {
        // ICU calls do nothing when handed a status that already failed, so the error from parsing
        // the tag is cleared first.
        status = U_ZERO_ERROR;
        auto invariant = std::make_unique<icu::SimpleDateFormat>(icu::UnicodeString(u"MM/dd/yyyy"), icu::Locale::getRoot(), status);
        return U_SUCCESS(status) ? std::move(invariant) : nullptr;
    }
    status = U_ZERO_ERROR;
    // Must come before the formatter is created, which picks its digits from the locale.
    locale.setUnicodeKeywordValue("nu", "latn", status);
    std::unique_ptr<icu::DateFormat> format(icu::DateFormat::createDateInstance(icu::DateFormat::kShort, locale));
    if (auto* simple = dynamic_cast<icu::SimpleDateFormat*>(format.get())) {
        icu::UnicodeString pattern;
        simple->toPattern(pattern);
        simple->applyPattern(WithFullYear(pattern));
    }
    return format;
}

} // namespace

std::string ShortDate::Format(const Engine::Serialization::DateTime& dateTime, std::string_view cultureName) {
    std::unique_ptr<icu::DateFormat> format = ShortFormatFor(cultureName);
    // A culture whose formatter could not be created falls back to the invariant pattern.
    if (!format) {
        format = ShortFormatFor({});
    }
    // The formatter lends out its calendar as const, so a clone is changed and handed back;
    // release() passes its ownership to the formatter.
    std::unique_ptr<icu::Calendar> calendar(format->getCalendar()->clone());
    // In the default time zone of the device the printed day could shift by one.
    calendar->adoptTimeZone(icu::TimeZone::createTimeZone(u"Etc/UTC"));
    if (auto* gregorian = dynamic_cast<icu::GregorianCalendar*>(calendar.get())) {
        // Ticks count proleptic Gregorian days: no Julian calendar before 1582.
        UErrorCode status = U_ZERO_ERROR;
        gregorian->setGregorianChange(-std::numeric_limits<double>::max(), status);
    }
    format->adoptCalendar(calendar.release());
    const std::int64_t sinceEpoch = dateTime.ticks - TicksAtUnixEpoch;
    // Division truncates toward zero, so times before 1970 need rounding down: one tick before the
    // epoch gives 0 - 1 = -1 ms, still 1969-12-31, where plain division would give 1970-01-01.
    const std::int64_t wholeMilliseconds =
        sinceEpoch / TicksPerMillisecond - (sinceEpoch % TicksPerMillisecond < 0 ? 1 : 0);
    const auto milliseconds = static_cast<double>(wholeMilliseconds);
    icu::UnicodeString text;
    format->format(milliseconds, text);
    std::string utf8;
    text.toUTF8String(utf8);
    return utf8;
}

std::string ShortDate::FormatForDevice(const Engine::Serialization::DateTime& dateTime) {
    return Format(dateTime, Engine::DeviceLocale::Current().cultureName);
}

} // namespace Korvo::Text
