#pragma once
// Utf8: the UTF-8 checks and conversions the stream's strings and Char values need.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine::Serialization::Utf8 {

// Whether `text` is well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
bool IsValid(std::string_view text);

// Appends the UTF-8 form of `unit`; false (and nothing appended) for a lone surrogate.
bool AppendChar(std::string& out, char16_t unit);

// A decoded Char: the code unit and how many bytes it took.
struct DecodedChar {
    char16_t unit;
    std::size_t length;
};

// Decodes one character of the Basic Multilingual Plane from the start of `bytes`; none when
// the bytes are not well-formed UTF-8 or encode a character outside the plane.
std::optional<DecodedChar> DecodeChar(std::string_view bytes);

} // namespace Engine::Serialization::Utf8
