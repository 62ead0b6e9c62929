#include "game/quiz/ColumnText.h"

#include <charconv>
#include <system_error>

#include "engine/core/Exceptions.h"

namespace ColumnText {

std::string FromFloat(float value) {
    char buffer[32];
    const std::to_chars_result result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

void ThrowInvalidColumn(std::span<const std::string_view> names, std::int32_t value) {
    const bool named = value >= 0 && static_cast<std::size_t>(value) < names.size();
    throw Engine::ArgumentError("Invalid value for column parameter: " +
                                (named ? std::string(names[static_cast<std::size_t>(value)]) : std::to_string(value)));
}

} // namespace ColumnText
