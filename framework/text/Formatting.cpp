#include "framework/text/Formatting.h"

#include <unicode/locid.h>
#include <unicode/numberformatter.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

#include "engine/core/Exceptions.h"
#include "framework/language/Localisation.h"
#include "framework/language/StringExtensions.h"

namespace Korvo::Text {

namespace {

using Language::Localisation;

constexpr float MaxTimeInSeconds = 599940.0f;
constexpr std::string_view HexDigits = "0123456789ABCDEF";

// Empties a formatter's buffer at the start of a call.
std::string& Cleared(std::string& buffer) {
    buffer.clear();
    return buffer;
}

std::string& TimeBuffer() {
    static std::string buffer = [] {
        std::string text;
        text.reserve(15);
        return text;
    }();
    return Cleared(buffer);
}

std::string& SpeedBuffer() {
    static std::string buffer = [] {
        std::string text;
        text.reserve(12);
        return text;
    }();
    return Cleared(buffer);
}

std::string& ListBuffer() {
    static std::string buffer;
    return Cleared(buffer);
}

void AppendNumber(std::string& text, std::int64_t value) {
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    text.append(digits, result.ptr);
}

// At least two digits, with a leading "0" below 10.
void AppendTwoDigits(std::string& text, std::int64_t value) {
    if (value < 10) {
        text += '0';
    }
    AppendNumber(text, value);
}

// The formatter of one culture's "N0": its grouping separator and sizes (also below 10000,
// where some cultures' own data would not group), Latin digits, no fraction.
icu::number::LocalizedNumberFormatter& FormatterFor(const std::string& icuLocaleId) {
    static std::unordered_map<std::string, icu::number::LocalizedNumberFormatter> formatters;
    auto found = formatters.find(icuLocaleId);
    if (found == formatters.end()) {
        const icu::Locale locale((icuLocaleId + "@numbers=latn").c_str());
        found = formatters
                    .emplace(icuLocaleId, icu::number::NumberFormatter::withLocale(locale)
                                              .grouping(UNUM_GROUPING_ON_ALIGNED)
                                              .precision(icu::number::Precision::integer()))
                    .first;
    }
    return found->second;
}

} // namespace

std::string Formatting::FormatNumber(std::int64_t number) {
    const Language::CultureInfo culture = Localisation::CurrentSystemCulture();
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString formatted = FormatterFor(culture.icuLocaleId).formatInt(number, status).toString(status);
    if (U_FAILURE(status)) {
        return std::to_string(number);
    }
    std::string text;
    formatted.toUTF8String(text);
    return text;
}

std::string Formatting::GetFormattedTime(float timeInSeconds, TimeUnit minTimeUnit, TimeUnit maxTimeUnit) {
    std::string& text = TimeBuffer();
    if (minTimeUnit > maxTimeUnit) {
        return text;
    }
    // Not-a-number counts as zero.
    const float time = timeInSeconds > 0.0f ? std::min(timeInSeconds, MaxTimeInSeconds) : 0.0f;
    // In float, as the value is: 0.01f * 100 is 1 in float but 0.99999... in double.
    const auto total = static_cast<std::int64_t>(time * static_cast<float>(ToSeconds));
    const std::int64_t hours = total / ToHours;
    const std::int64_t minutes = total % ToHours / ToMinutes;
    const std::int64_t seconds = total % ToMinutes / ToSeconds;
    const std::int64_t hundredths = total % ToSeconds;

    bool anyShown = false;
    const auto field = [&](TimeUnit unit, std::int64_t value, char separator) {
        if (unit < minTimeUnit || unit > maxTimeUnit) {
            return;
        }
        if (anyShown) {
            text += separator;
        }
        AppendTwoDigits(text, value);
        anyShown = true;
    };
    field(TimeUnit::Hours, hours, ':');
    field(TimeUnit::Minutes, minutes, ':');
    field(TimeUnit::Seconds, seconds, ':');
    field(TimeUnit::Hundredths, hundredths, '.');

    if (Localisation::CurrentSystemLanguage() == Language::Language::Arabic) {
        return StringExtensions::Reverse(text);
    }
    return text;
}

std::string Formatting::GetFormattedSpeed(float speedInMetresPerSecond, bool useMetric) {
    std::string& text = SpeedBuffer();
    const float converted =
        speedInMetresPerSecond * (useMetric ? MetresPerSecondToKilometresPerHour : MetresPerSecondToMilesPerHour);
    // Hundredths in float arithmetic, so that a speed such as 9.00 is not truncated to 8.99;
    // not-a-number counts as zero and the magnitude is kept within range.
    constexpr float limit = 1e17f;
    const float hundredths = std::isnan(converted) ? 0.0f : std::clamp(converted * 100.0f, -limit, limit);
    std::int64_t total = static_cast<std::int64_t>(hundredths);
    if (total < 0) {
        text += '-';
        total = -total;
    }
    AppendNumber(text, total / 100);
    text += '.';
    AppendTwoDigits(text, total % 100);
    text += useMetric ? "kph" : "mph";
    return text;
}

char Formatting::GetHexCharFromInt(int num) {
    if (num < 0 || num >= static_cast<int>(HexDigits.size())) {
        throw Engine::ArgumentError("Argument num must be from 0 to 15");
    }
    return HexDigits[static_cast<std::size_t>(num)];
}

std::string Formatting::GetHexCodeFromColour(const Engine::Color32& colour) {
    std::string code;
    code.reserve(6);
    for (const std::uint8_t byte : {colour.r, colour.g, colour.b}) {
        code += GetHexCharFromInt(byte >> 4);
        code += GetHexCharFromInt(byte & 0x0F);
    }
    return code;
}

std::string Formatting::JoinList(std::span<const std::string> texts, bool splitWithNewlines) {
    std::string& text = ListBuffer();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i > 0) {
            text += splitWithNewlines ? "\n" : i + 1 == texts.size() ? " and " : ", ";
        }
        text += texts[i];
    }
    return text;
}

} // namespace Korvo::Text
