#pragma once
// TypeIdentity: a class as the stream names it, by library and type name.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Engine::Serialization {

// The library name that stands for the system library, whose classes name no library.
inline constexpr std::string_view SystemLibrary = "";

struct TypeIdentity {
    std::string library; // SystemLibrary for system classes
    std::string typeName;

    bool operator==(const TypeIdentity&) const = default;
};

// Decides which type a stored class is read as: the identity of a described type, or none to
// refuse the stored class.
using TypeBinder = std::function<std::optional<TypeIdentity>(const TypeIdentity& stored)>;

} // namespace Engine::Serialization
