#include "framework/language/LanguageNames.h"

#include <array>

namespace Korvo::Language {

namespace {

constexpr std::array<std::string_view, static_cast<std::size_t>(Language::NumOfLanguages) + 1> Names = {
    "None",         "EnglishGB",    "EnglishUS",    "EnglishAU",         "FrenchFR",
    "FrenchCA",     "Italian",      "German",       "SpanishSP",         "SpanishLatin",
    "PortugueseBR", "PortuguesePT", "Japanese",     "ChineseSimplified", "ChineseTraditional",
    "Korean",       "Arabic",       "Russian",      "Turkish",           "Dutch",
    "Hindi",        "Filipino",     "NumOfLanguages",
};

} // namespace

std::string GetLanguageName(Language language) {
    const auto value = static_cast<std::int32_t>(language);
    if (value < 0 || static_cast<std::size_t>(value) >= Names.size()) {
        return std::to_string(value);
    }
    return std::string(Names[static_cast<std::size_t>(value)]);
}

std::optional<Language> ParseLanguageName(std::string_view name) {
    for (std::size_t i = 0; i < Names.size(); ++i) {
        if (Names[i] == name) {
            return static_cast<Language>(i);
        }
    }
    return std::nullopt;
}

} // namespace Korvo::Language
