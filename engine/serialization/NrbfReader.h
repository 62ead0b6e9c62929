#pragma once
// NrbfReader: reads a stream of the .NET Remoting Binary Format (MS-NRBF) into an ObjectGraph.
// The bytes are untrusted: every count is checked against ReadLimits and against the bytes that
// remain before anything is allocated, and every malformed stream raises FormatError.

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

#include "engine/serialization/ObjectGraph.h"
#include "engine/serialization/ReadLimits.h"

namespace Engine::Serialization {

// Whether objects of the class `typeName` in `library` (empty: the system library) may be read.
using TypeFilter = std::function<bool(std::string_view library, std::string_view typeName)>;

// What the reader does with an object of a class the type filter refuses, or an array of them.
enum class RefusedTypes {
    Fail,
    // Reads the record for its structure, within the same limits, and keeps it as a
    // SkippedObject: none of its values, and no fix-up of the references it holds. Records held
    // in place inside it are read as usual.
    Skip,
};

// The graph of `bytes`. Class records and arrays of classes whose type `allow` refuses (unless
// `refused` says to skip them), records without member types (ClassWithMembers,
// SystemClassWithMembers), method calls and returns, Decimal values, arrays of more than one
// dimension or with a lower bound, references to objects the stream does not hold, and bytes
// after MessageEnd all raise FormatError. Objects may be referred to before their record;
// cycles are kept as they are.
ObjectGraph ReadNrbf(std::span<const std::uint8_t> bytes, const TypeFilter& allow,
                     const ReadLimits& limits = {}, RefusedTypes refused = RefusedTypes::Fail);

} // namespace Engine::Serialization
