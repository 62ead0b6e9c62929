#pragma once
// Formatting: numbers, durations, speeds, colours and collections as display or diagnostic
// text. Each formatter reuses one text buffer of its own, so they serve the main thread only;
// each call returns a new text.

#include <charconv>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Color32.h"

namespace Korvo::Text {

class Formatting {
public:
    // Hundredths of a second per second, minute and hour.
    static constexpr int ToSeconds = 100;
    static constexpr int ToMinutes = 6000;
    static constexpr int ToHours = 360000;
    static constexpr float MetresPerSecondToKilometresPerHour = 3.6f;
    static constexpr float MetresPerSecondToMilesPerHour = 2.2369363f;

    enum class TimeUnit : std::int32_t { Hundredths = 0, Seconds = 1, Minutes = 2, Hours = 3 };

    // The number as a whole number with the digit grouping of the current display culture
    // (Localisation::CurrentSystemCulture) in Latin digits: "1,234,567", "1.234.567",
    // "12,34,567". Plain digits when the culture's number format is unavailable.
    static std::string FormatNumber(std::int64_t number);

    // Clock-style text of the time units from minTimeUnit to maxTimeUnit, two digits each at
    // least ("01:02:05.07"); the time is clamped to 0..599940 seconds and truncated to
    // hundredths. Empty when minTimeUnit is greater than maxTimeUnit; reversed when the display
    // language is Arabic.
    static std::string GetFormattedTime(float timeInSeconds, TimeUnit minTimeUnit, TimeUnit maxTimeUnit);

    // The speed in kilometres ("9.00kph") or miles per hour ("5.59mph"), truncated to
    // hundredths; a negative speed has a leading "-".
    static std::string GetFormattedSpeed(float speedInMetresPerSecond, bool useMetric);

    // The upper-case hexadecimal digit of num; num outside 0..15 raises Engine::ArgumentError.
    static char GetHexCharFromInt(int num);
    // RRGGBB in upper-case hexadecimal; alpha is ignored.
    static std::string GetHexCodeFromColour(const Engine::Color32& colour);

    // The items' texts in order, null items skipped: "a, b and c", or one item per line with
    // splitWithNewlines. Items are texts, numbers, types with ToString(), or pointers and
    // optionals of those (null when empty).
    template <class Items>
    static std::string GetFormattedList(const Items& items, bool splitWithNewlines = false) {
        std::vector<std::string> texts;
        for (const auto& item : items) {
            if (std::optional<std::string> text = ItemText(item)) {
                texts.push_back(std::move(*text));
            }
        }
        return JoinList(texts, splitWithNewlines);
    }

    // The entries as "key: value", joined as GetFormattedList joins items; a null key or
    // value is written as empty text.
    template <class Dictionary>
    static std::string GetFormattedDictionary(const Dictionary& dictionary, bool splitWithNewlines = false) {
        std::vector<std::string> texts;
        for (const auto& [key, value] : dictionary) {
            texts.push_back(ItemText(key).value_or("") + ": " + ItemText(value).value_or(""));
        }
        return JoinList(texts, splitWithNewlines);
    }

private:
    static std::string JoinList(std::span<const std::string> texts, bool splitWithNewlines);

    template <class T>
    static std::optional<std::string> ItemText(const T& item) {
        if constexpr (std::is_same_v<T, std::nullptr_t>) {
            return std::nullopt;
        } else if constexpr (std::is_convertible_v<const T&, const char*>) {
            const char* text = item;
            return text != nullptr ? std::optional<std::string>(text) : std::nullopt;
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return std::string(std::string_view(item));
        } else if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
            char digits[64];
            const auto result = std::to_chars(digits, digits + sizeof digits, item);
            return std::string(digits, result.ptr);
        } else if constexpr (requires { item.ToString(); }) {
            return std::string(item.ToString());
        } else if constexpr (requires { static_cast<bool>(item); *item; }) {
            return item ? ItemText(*item) : std::nullopt;
        } else {
            static_assert(sizeof(T) == 0, "an item must be text, a number, have ToString(), or point to one");
        }
    }
};

} // namespace Korvo::Text
