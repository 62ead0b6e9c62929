#pragma once
// ArabicShaping: Arabic letters replaced by their presentation forms (initial, medial, final,
// isolated and the lam-alef ligatures), for fonts that have those code points but no OpenType
// tables to join letters themselves. Fonts with OpenType tables (Noto Sans Arabic) need none of
// this: TextShaper joins through HarfBuzz.

#include <string>
#include <string_view>

namespace Engine {

class ArabicShaping {
public:
    // The UTF-8 text with Arabic letters in presentation forms (FriBidi's joining and shaping),
    // still in logical order; every other character, digits included, is kept as it was.
    // Malformed bytes become U+FFFD.
    static std::string ToPresentationForms(std::string_view text);
};

} // namespace Engine
