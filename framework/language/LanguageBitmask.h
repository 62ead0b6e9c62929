#pragma once
// LanguageBitmask: a set of languages, one flag per language: 1 shifted left by its Language
// value. Bit 0 is never used.

#include <cstdint>

#include "framework/language/Language.h"

namespace Korvo::Language {

enum class LanguageBitmask : std::int32_t {
    None = 0,
    EnglishGB = 1 << 1,
    EnglishUS = 1 << 2,
    EnglishAU = 1 << 3,
    FrenchFR = 1 << 4,
    FrenchCA = 1 << 5,
    Italian = 1 << 6,
    German = 1 << 7,
    SpanishSP = 1 << 8,
    SpanishLatin = 1 << 9,
    PortugueseBR = 1 << 10,
    PortuguesePT = 1 << 11,
    Japanese = 1 << 12,
    ChineseSimplified = 1 << 13,
    ChineseTraditional = 1 << 14,
    Korean = 1 << 15,
    Arabic = 1 << 16,
    Russian = 1 << 17,
    Turkish = 1 << 18,
    Dutch = 1 << 19,
    Hindi = 1 << 20,
    Filipino = 1 << 21,
};

constexpr LanguageBitmask operator|(LanguageBitmask a, LanguageBitmask b) {
    return static_cast<LanguageBitmask>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

constexpr LanguageBitmask operator&(LanguageBitmask a, LanguageBitmask b) {
    return static_cast<LanguageBitmask>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}

constexpr LanguageBitmask& operator|=(LanguageBitmask& a, LanguageBitmask b) { return a = a | b; }

// The flag of `language`; None for None, NumOfLanguages and values outside the enumeration.
constexpr LanguageBitmask ToLanguageBitmask(Language language) {
    const auto value = static_cast<std::int32_t>(language);
    if (value <= static_cast<std::int32_t>(Language::None) || value >= static_cast<std::int32_t>(Language::NumOfLanguages)) {
        return LanguageBitmask::None;
    }
    return static_cast<LanguageBitmask>(std::int32_t{1} << value);
}

// Whether `mask` holds the flag of `language` (never for None or NumOfLanguages).
constexpr bool HasLanguage(LanguageBitmask mask, Language language) {
    const LanguageBitmask flag = ToLanguageBitmask(language);
    return flag != LanguageBitmask::None && (mask & flag) == flag;
}

} // namespace Korvo::Language
