#pragma once
// Language: the interface languages. The numbers are stored in data and must never change.

#include <cstdint>

namespace Korvo::Language {

enum class Language : std::int32_t {
    None = 0,
    EnglishGB = 1,
    EnglishUS = 2,
    EnglishAU = 3,
    FrenchFR = 4,
    FrenchCA = 5,
    Italian = 6,
    German = 7,
    SpanishSP = 8,
    SpanishLatin = 9,
    PortugueseBR = 10,
    PortuguesePT = 11,
    Japanese = 12,
    ChineseSimplified = 13,
    ChineseTraditional = 14,
    Korean = 15,
    Arabic = 16,
    Russian = 17,
    Turkish = 18,
    Dutch = 19,
    Hindi = 20,
    Filipino = 21,
    // The number of languages above; not a language.
    NumOfLanguages = 22,
};

} // namespace Korvo::Language
