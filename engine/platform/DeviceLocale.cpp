#include "engine/platform/DeviceLocale.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace Engine {

namespace {

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }
char ToLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
char ToUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

std::string_view Variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// A two-letter region in upper case or a three-digit UN M.49 area ("419"); empty otherwise.
std::string Territory(std::string_view text) {
    if (text.size() == 2 && std::ranges::all_of(text, IsAsciiLetter)) {
        return {ToUpper(text[0]), ToUpper(text[1])};
    }
    if (text.size() == 3 && std::ranges::all_of(text, IsAsciiDigit)) {
        return std::string(text);
    }
    return {};
}

DeviceLocale Parse(std::string_view name) {
    name = name.substr(0, name.find('@'));
    name = name.substr(0, name.find('.'));
    if (name == "C" || name == "POSIX") {
        return {};
    }
    const std::size_t separator = name.find_first_of("_-");
    const std::string_view language = name.substr(0, separator);
    if (language.size() < 2 || language.size() > 3 || !std::ranges::all_of(language, IsAsciiLetter)) {
        return {};
    }
    DeviceLocale locale;
    std::ranges::transform(language, std::back_inserter(locale.languageCode), ToLower);
    const std::string territory =
        separator == std::string_view::npos ? std::string() : Territory(name.substr(separator + 1));
    locale.cultureName = territory.empty() ? locale.languageCode : locale.languageCode + "-" + territory;
    if (locale.languageCode == "zh") {
        const bool traditional = territory == "TW" || territory == "HK" || territory == "MO";
        locale.script = traditional ? DeviceLocale::HanScript::Traditional : DeviceLocale::HanScript::Simplified;
    }
    return locale;
}

} // namespace

DeviceLocale DeviceLocale::Current() {
    return FromEnvironment(Variable("LC_ALL"), Variable("LC_MESSAGES"), Variable("LANG"));
}

DeviceLocale DeviceLocale::FromEnvironment(std::string_view lcAll, std::string_view lcMessages, std::string_view lang) {
    for (const std::string_view value : {lcAll, lcMessages, lang}) {
        if (!value.empty()) {
            return Parse(value);
        }
    }
    return {};
}

} // namespace Engine
