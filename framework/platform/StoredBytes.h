#pragma once
// Bytes kept in the current persistent store as their standard Base64 text, under one key.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace Korvo::StoredBytes {

// The bytes stored under `key`; none for a missing key, the empty text, or text that is not
// Base64, which the caller treats as no saved data.
std::vector<std::uint8_t> Read(std::string_view key);

// Stores the Base64 text of `bytes` under `key`, committed before the call returns.
void Write(std::string_view key, std::span<const std::uint8_t> bytes);

} // namespace Korvo::StoredBytes
