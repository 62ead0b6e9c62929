#pragma once
// Bytes kept in the current persistent store as their standard Base64 text, under one key.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace Korvo::StoredBytes {

// The most bytes one entry is read as: a save of the game takes a few kilobytes.
inline constexpr std::size_t MaxBytes = std::size_t{1} << 20;

// The bytes stored under `key`; none for a missing key, the empty text, text that is not Base64,
// and text longer than the Base64 of MaxBytes, which the caller treats as no saved data. A text
// that is too long is turned down by its size alone, before any of it is read.
std::vector<std::uint8_t> Read(std::string_view key);

// Stores the Base64 text of `bytes` under `key`, committed before the call returns. More than
// MaxBytes could not be read back, so they are not stored: false, and the entry stays as it was.
bool Write(std::string_view key, std::span<const std::uint8_t> bytes);

} // namespace Korvo::StoredBytes
