#pragma once
// HandlerArgument: the one value a named handler can take when scene data calls it (a button's
// click list passing a mode identifier, for example). Empty for a handler without a parameter.

#include <cstdint>
#include <string>
#include <variant>

namespace Engine {

using HandlerArgument = std::variant<std::monostate, bool, std::int32_t, float, std::string>;

// The kinds in the order of HandlerArgument's alternatives.
enum class HandlerArgumentKind { None, Bool, Int, Float, String };

inline HandlerArgumentKind KindOf(const HandlerArgument& argument) {
    return static_cast<HandlerArgumentKind>(argument.index());
}

// "none", "bool", "int", "float" or "string", for error messages.
const char* HandlerArgumentKindName(HandlerArgumentKind kind);

} // namespace Engine
