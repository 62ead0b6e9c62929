#include "engine/text/ReversedText.h"

#include <algorithm>

#include "engine/text/internal/Unicode.h"

namespace Engine {

std::string ReverseCodeUnits(std::string_view text) {
    std::u16string units = TextUnicode::Utf8ToUtf16(text);
    std::reverse(units.begin(), units.end());
    return TextUnicode::Utf16ToUtf8(units);
}

} // namespace Engine
