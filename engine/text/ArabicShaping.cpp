#include "engine/text/ArabicShaping.h"

#include <fribidi.h>

#include <vector>

#include "engine/text/internal/Unicode.h"

namespace Engine {

std::string ArabicShaping::ToPresentationForms(std::string_view text) {
    const std::u32string decoded = TextUnicode::DecodeUtf8(text);
    if (decoded.empty()) {
        return {};
    }
    std::vector<FriBidiChar> characters(decoded.begin(), decoded.end());
    const auto length = static_cast<FriBidiStrIndex>(characters.size());
    std::vector<FriBidiCharType> types(characters.size());
    std::vector<FriBidiBracketType> brackets(characters.size());
    std::vector<FriBidiLevel> levels(characters.size());
    std::vector<FriBidiArabicProp> joining(characters.size());

    fribidi_get_bidi_types(characters.data(), length, types.data());
    fribidi_get_bracket_types(characters.data(), length, types.data(), brackets.data());
    FriBidiParType direction = FRIBIDI_PAR_ON;
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction,
                                            levels.data()) == 0) {
        return TextUnicode::EncodeUtf8(decoded);
    }
    fribidi_get_joining_types(characters.data(), length, joining.data());
    fribidi_join_arabic(types.data(), length, levels.data(), joining.data());
    fribidi_shape_arabic(FRIBIDI_FLAGS_ARABIC, levels.data(), length, joining.data(),
                         characters.data());

    // A ligature takes the place of its first letter and leaves a filler in place of the second.
    std::u32string shaped;
    shaped.reserve(characters.size());
    for (std::size_t i = 0; i < characters.size(); ++i) {
        if (characters[i] != FRIBIDI_CHAR_FILL || decoded[i] == FRIBIDI_CHAR_FILL) {
            shaped += static_cast<char32_t>(characters[i]);
        }
    }
    return TextUnicode::EncodeUtf8(shaped);
}

} // namespace Engine
