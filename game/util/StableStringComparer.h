#pragma once
// StableStringComparer: the key comparer of the game's SerializableDictionary for text keys.
// Its hash depends on the characters only, so a table stored in one run is valid in any other
// run and on any machine: FNV-1a (32-bit: offset basis 2166136261, prime 16777619) over the
// key's UTF-8 bytes, read as a signed 32-bit value.

#include <cstdint>
#include <string_view>

#include "engine/serialization/TypeIdentity.h"

class StableStringComparer {
public:
    // Packed as the system's default comparer of text, which has no fields.
    static constexpr std::string_view TypeName =
        "System.Collections.Generic.GenericEqualityComparer`1[[System.String, mscorlib, Version=4.0.0.0, "
        "Culture=neutral, PublicKeyToken=b77a5c561934e089]]";
    static constexpr std::string_view LibraryName = Engine::Serialization::SystemLibrary;
    template <class Visitor, class Self>
    static void Describe(Visitor&, Self&) {}

    static bool Equals(std::string_view a, std::string_view b) { return a == b; }
    static std::int32_t GetHashCode(std::string_view text);
};
