#pragma once
// Base64: the standard alphabet of RFC 4648 (section 4) with "=" padding.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Serialization::Base64 {

// The padded text of `bytes`; no line breaks.
std::string Encode(std::span<const std::uint8_t> bytes);

// The bytes of `text`. Only canonical text is accepted: a length that is a multiple of four, no
// whitespace or characters outside the alphabet, "=" only as one or two final pad characters,
// and zero bits in the unused low bits of the last character; anything else raises FormatError.
std::vector<std::uint8_t> Decode(std::string_view text);

} // namespace Engine::Serialization::Base64
