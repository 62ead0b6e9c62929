#pragma once
// ReadLimits: the bounds a reader of untrusted bytes enforces before it allocates or recurses.

#include <cstddef>

namespace Engine::Serialization {

struct ReadLimits {
    std::size_t maxInputBytes = std::size_t{16} << 20;
    // Nesting of objects held in place (reader) and of objects built from the graph (binding).
    std::size_t maxDepth = 64;
    std::size_t maxObjects = std::size_t{1} << 18; // class, array and string records
    std::size_t maxMembers = 1024;                 // members of one class
    std::size_t maxArrayLength = std::size_t{1} << 20;
    std::size_t maxStringBytes = std::size_t{1} << 20; // one string
    // Member and item slots of the whole graph, and the slots a binding fills from it.
    std::size_t maxValues = std::size_t{1} << 21;
    // Bytes of text a binding copies out of the graph (a string referred to twice counts twice).
    std::size_t maxTextBytes = std::size_t{16} << 20;
};

} // namespace Engine::Serialization
