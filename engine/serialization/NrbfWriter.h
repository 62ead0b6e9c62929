#pragma once
// NrbfWriter: writes an ObjectGraph as a stream of the .NET Remoting Binary Format (MS-NRBF).

#include <cstdint>
#include <vector>

#include "engine/serialization/ObjectGraph.h"

namespace Engine::Serialization {

// The stream of `graph`: the header, the root's record, then every node the root reaches, in the
// order they are first referred to, and MessageEnd. Strings and value-type objects are written
// in place at their first reference, other objects and arrays as later records behind a
// MemberReference. Raises ArgumentError when the graph breaks its own rules (a slot holding
// what its declared type does not accept, text that is not UTF-8, a dangling index, an object
// the reader skipped).
std::vector<std::uint8_t> WriteNrbf(const ObjectGraph& graph);

} // namespace Engine::Serialization
