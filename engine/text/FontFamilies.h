#pragma once
// The font families the game draws each language with: the system's Noto families.
// If a language is added to the game, give it its families here too.

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The families for a BCP 47 language tag ("en-GB", "zh-Hant", "ar"), primary first, then the
// fallbacks that cover the game's other scripts. Tags are matched case-insensitively; an unknown
// language gets the Latin list. Chinese picks its regional CJK face from the script or region
// subtag (Hans/CN/SG: SC, Hant/TW: TC, HK/MO: HK), plain "zh" is Simplified.
std::vector<std::string> FontFamiliesForLanguage(std::string_view languageTag);

// The family of Latin text, digits included.
inline constexpr std::string_view LatinFamily = "Noto Sans";
// One of the Chinese, Japanese and Korean families.
bool IsCjkFamily(std::string_view family);

} // namespace Engine
