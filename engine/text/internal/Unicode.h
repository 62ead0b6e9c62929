#pragma once
// Unicode helpers of engine/text: tolerant UTF-8 and UTF-16 conversions (malformed input turns
// into U+FFFD, never an error) and the character classes that line breaking and font fallback
// need.

#include <string>
#include <string_view>

namespace Engine::TextUnicode {

inline constexpr char32_t Replacement = U'\uFFFD';
inline constexpr char32_t ObjectReplacement = U'\uFFFC'; // stands for an inline sprite

// Code points of UTF-8 text; each maximal malformed subsequence (and each encoded surrogate)
// becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

// UTF-16 code units of UTF-8 text; encoded surrogates pass through as their own unit, so a
// text reversed by code units survives a trip through UTF-8. Malformed bytes become U+FFFD.
std::u16string Utf8ToUtf16(std::string_view text);

// Code points of UTF-16 text; an unpaired surrogate becomes U+FFFD.
std::u32string DecodeUtf16(std::u16string_view text);

// UTF-8 of code units, with unpaired surrogates encoded as themselves (three bytes each).
std::string Utf16ToUtf8(std::u16string_view text);

// UTF-8 of code points; anything that is not a Unicode scalar value becomes U+FFFD.
std::string EncodeUtf8(std::u32string_view text);

// A space that separates words and offers a line break after it.
bool IsBreakingSpace(char32_t c);

// A character written without spaces between words, with a line break possible on either side
// (Han, kana, CJK punctuation and full-width forms). Hangul is not: Korean breaks at spaces.
bool IsCjkBreakable(char32_t c);

// Punctuation that must not start a line (closing brackets, full stops, small kana).
bool ProhibitedAtLineStart(char32_t c);

// Punctuation that must not end a line (opening brackets and quotes).
bool ProhibitedAtLineEnd(char32_t c);

// A format character drawn with no glyph of its own (joiners, bidi controls, variation
// selectors); it takes the font of the character before it.
bool IsDefaultIgnorable(char32_t c);

} // namespace Engine::TextUnicode
