#include "engine/text/FontFamilies.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>

namespace Engine {

namespace {

constexpr const char* Latin = LatinFamily.data();
constexpr const char* Arabic = "Noto Sans Arabic";
constexpr const char* Devanagari = "Noto Sans Devanagari";

std::string Lowercase(std::string_view text) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return result;
}

// The subtags of a tag, lowercased; "_" is accepted as a separator as locale names use it.
std::vector<std::string> Subtags(std::string_view tag) {
    std::vector<std::string> subtags;
    std::size_t start = 0;
    while (start <= tag.size()) {
        std::size_t end = tag.find_first_of("-_", start);
        if (end == std::string_view::npos) {
            end = tag.size();
        }
        subtags.push_back(Lowercase(tag.substr(start, end - start)));
        start = end + 1;
    }
    return subtags;
}

// A script subtag (Hans, Hant) decides over a region; Traditional in Hong Kong or Macao
// takes the Hong Kong forms.
const char* ChineseFamily(const std::vector<std::string>& subtags) {
    const auto has = [&](std::initializer_list<const char*> values) {
        return std::any_of(subtags.begin() + 1, subtags.end(), [&](const std::string& subtag) {
            return std::find(values.begin(), values.end(), subtag) != values.end();
        });
    };
    const bool hongKong = has({"hk", "mo"});
    if (has({"hans"})) {
        return "Noto Sans CJK SC";
    }
    if (has({"hant"})) {
        return hongKong ? "Noto Sans CJK HK" : "Noto Sans CJK TC";
    }
    if (hongKong) {
        return "Noto Sans CJK HK";
    }
    return has({"tw"}) ? "Noto Sans CJK TC" : "Noto Sans CJK SC";
}

} // namespace

std::vector<std::string> FontFamiliesForLanguage(std::string_view languageTag) {
    const std::vector<std::string> subtags = Subtags(languageTag);
    const std::string& language = subtags.front();

    const char* primary = Latin;
    const char* cjk = "Noto Sans CJK JP"; // Han in a non-CJK text is drawn with Japanese forms
    if (language == "ar") {
        primary = Arabic;
    } else if (language == "hi") {
        primary = Devanagari;
    } else if (language == "ja") {
        primary = cjk;
    } else if (language == "ko") {
        primary = cjk = "Noto Sans CJK KR";
    } else if (language == "zh") {
        primary = cjk = ChineseFamily(subtags);
    }

    std::vector<std::string> families{primary};
    for (const char* fallback : {Latin, Arabic, Devanagari, cjk}) {
        if (std::find(families.begin(), families.end(), fallback) == families.end()) {
            families.emplace_back(fallback);
        }
    }
    return families;
}

bool IsCjkFamily(std::string_view family) { return family.starts_with("Noto Sans CJK"); }

} // namespace Engine
