#pragma once
// The storage form of right-to-left texts: the text reversed by UTF-16 code units.

#include <string>
#include <string_view>

namespace Engine {

// Reverses UTF-8 text by UTF-16 code units, as right-to-left texts are stored. A surrogate pair
// comes out swapped, written as two three-byte surrogate sequences, so reversing twice gives the
// text back; malformed bytes become U+FFFD.
std::string ReverseCodeUnits(std::string_view text);

} // namespace Engine
