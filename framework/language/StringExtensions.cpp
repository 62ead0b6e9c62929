#include "framework/language/StringExtensions.h"

#include <unicode/unistr.h>

#include <algorithm>

#include "framework/language/Localisation.h"

namespace Korvo {

std::string StringExtensions::Reverse(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    // ICU converts malformed UTF-8 and unpaired surrogates to U+FFFD.
    icu::UnicodeString units =
        icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size())));
    const std::int32_t length = units.length();
    char16_t* buffer = units.getBuffer(length);
    std::reverse(buffer, buffer + length);
    units.releaseBuffer(length);
    std::string reversed;
    reversed.reserve(text.size());
    units.toUTF8String(reversed);
    return reversed;
}

std::string StringExtensions::ReplaceLocalised(std::string_view full, std::string_view oldValue,
                                               std::string_view newValue) {
    if (oldValue.empty()) {
        return std::string(full);
    }
    using Language::Localisation;
    const bool rightToLeft = Localisation::IsLanguageRightToLeftReadingOrder(Localisation::CurrentSystemLanguage());
    const std::string replacement = rightToLeft ? Reverse(newValue) : std::string(newValue);
    std::string result;
    result.reserve(full.size());
    std::size_t start = 0;
    for (std::size_t found = full.find(oldValue); found != std::string_view::npos; found = full.find(oldValue, start)) {
        result.append(full.substr(start, found - start));
        result.append(replacement);
        start = found + oldValue.size();
    }
    result.append(full.substr(start));
    return result;
}

} // namespace Korvo
