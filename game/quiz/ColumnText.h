#pragma once
// ColumnText: the text forms that the records' GetValue(Column) shares.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace ColumnText {

// The shortest text that reads back as the same float (std::to_chars without a format): plain
// decimal or scientific notation, whichever is shorter, with no trailing zeros: 0.5f is "0.5",
// 3.0f is "3", 1e20f is "1e+20", 0.1f is "0.1".
std::string FromFloat(float value);

// Raises Engine::ArgumentError "Invalid value for column parameter: {0}" with the name of
// `value` in `names` (indexed by value), or its number where it has none.
[[noreturn]] void ThrowInvalidColumn(std::span<const std::string_view> names, std::int32_t value);

} // namespace ColumnText
