#pragma once
// RemotingType: the declared type of a class member or an array's items, as the stream's
// member type information states it.

#include <cstdint>
#include <optional>
#include <string>

namespace Engine::Serialization {

// The primitive types the stream can carry; the numbers are those written to the stream.
// (Decimal, number 5, is not supported.)
enum class PrimitiveType : std::uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

// The kinds of declared type; the numbers are those written to the stream.
enum class BinaryType : std::uint8_t {
    Primitive = 0,      // a primitive value held in place
    String = 1,         // a string object
    Object = 2,         // anything: boxed primitives, strings, objects, arrays
    SystemClass = 3,    // an object of a class (or an array of such) in the system library
    Class = 4,          // an object of a class (or an array of such) in a named library
    ObjectArray = 5,    // an array of Object items
    StringArray = 6,    // an array of String items
    PrimitiveArray = 7, // an array of one primitive type
};

struct RemotingType {
    BinaryType binaryType = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::Int32; // for Primitive and PrimitiveArray only
    std::string className; // for SystemClass and Class only; array classes end in "[]"
    std::string library;   // for Class only

    bool operator==(const RemotingType&) const = default;
};

// The primitive type with stream number `code`, if it is one that is supported.
std::optional<PrimitiveType> PrimitiveTypeFromCode(std::uint8_t code);

} // namespace Engine::Serialization
