#pragma once
// ObjectGraph: the in-memory form of a serialised object graph. Objects, arrays and strings are
// nodes held by index; member and item slots hold null, a primitive value or a node reference,
// so shared objects and cycles need no ownership between nodes.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/serialization/DateTime.h"
#include "engine/serialization/RemotingType.h"
#include "engine/serialization/TimeSpan.h"

namespace Engine::Serialization {

// A reference to the node at `index` of ObjectGraph::nodes.
struct NodeRef {
    std::uint32_t index = 0;

    bool operator==(const NodeRef&) const = default;
};

// A slot: null (monostate), a primitive value, or a node reference. Each primitive alternative
// stands for one PrimitiveType (char16_t is Char, float Single, double Double).
using Value = std::variant<std::monostate, bool, std::uint8_t, std::int8_t, char16_t, std::int16_t,
                           std::uint16_t, std::int32_t, std::uint32_t, std::int64_t,
                           std::uint64_t, float, double, TimeSpan, DateTime, NodeRef>;

// A class's name, library and members, shared by all its objects.
struct ClassLayout {
    std::string typeName;
    std::string library; // empty: the system library
    std::vector<std::string> memberNames;
    std::vector<RemotingType> memberTypes; // one per member name

    bool operator==(const ClassLayout&) const = default;
};

struct ClassObject {
    std::uint32_t layout = 0;   // index into ObjectGraph::layouts
    std::vector<Value> members; // in the order of the layout's members
    // Written in place of the slot that first refers to it, as value types (enums, structs) are.
    bool isValueType = false;

    bool operator==(const ClassObject&) const = default;
};

// A single-dimensional array with a lower bound of zero.
struct ArrayObject {
    RemotingType itemType;
    std::vector<Value> items;

    bool operator==(const ArrayObject&) const = default;
};

// An object of a class the reader skips, or an array of such objects: read for its structure
// only, with none of its values kept. No binding reads one.
struct SkippedObject {
    // The class's layout, which later records of the class name; none for an array.
    std::optional<std::uint32_t> layout;

    bool operator==(const SkippedObject&) const = default;
};

using Node = std::variant<ClassObject, ArrayObject, std::string, SkippedObject>;

struct ObjectGraph {
    std::vector<ClassLayout> layouts;
    std::vector<Node> nodes;
    Value root; // a node reference

    bool operator==(const ObjectGraph&) const = default;
};

// The primitive type `value` holds, or none for null and node references.
std::optional<PrimitiveType> PrimitiveTypeOf(const Value& value);

// Whether a slot declared as `slot` may refer to `node` (primitive slots refer to no node).
bool SlotAccepts(const RemotingType& slot, const Node& node);

} // namespace Engine::Serialization
