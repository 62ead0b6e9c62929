#pragma once
// Builders shared by the serialization tests: declared types, hand-written stream bytes, and a
// few small valid streams.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/ObjectGraph.h"

namespace Engine::Serialization::Testing {

using Bytes = std::vector<std::uint8_t>;

inline RemotingType Primitive(PrimitiveType primitive) {
    RemotingType type;
    type.binaryType = BinaryType::Primitive;
    type.primitive = primitive;
    return type;
}

inline RemotingType Declared(BinaryType binaryType) {
    RemotingType type;
    type.binaryType = binaryType;
    return type;
}

inline RemotingType ClassType(std::string name, std::string library) {
    RemotingType type;
    type.binaryType = library.empty() ? BinaryType::SystemClass : BinaryType::Class;
    type.className = std::move(name);
    type.library = std::move(library);
    return type;
}

inline RemotingType PrimitiveArray(PrimitiveType primitive) {
    RemotingType type = Primitive(primitive);
    type.binaryType = BinaryType::PrimitiveArray;
    return type;
}

// Stream bytes written out by hand: little-endian integers and length-prefixed strings.
class StreamBytes {
public:
    StreamBytes& U8(std::initializer_list<std::uint8_t> values) {
        bytes.insert(bytes.end(), values);
        return *this;
    }
    StreamBytes& I32(std::int32_t value) {
        const auto bits = static_cast<std::uint32_t>(value);
        for (int shift = 0; shift < 32; shift += 8) {
            bytes.push_back(static_cast<std::uint8_t>(bits >> shift));
        }
        return *this;
    }
    // A LengthPrefixedString of fewer than 128 bytes.
    StreamBytes& Text(std::string_view text) {
        bytes.push_back(static_cast<std::uint8_t>(text.size()));
        bytes.insert(bytes.end(), text.begin(), text.end());
        return *this;
    }
    // The SerializationHeaderRecord of a stream whose root is `rootId`.
    StreamBytes& Header(std::int32_t rootId = 1) {
        return U8({0x00}).I32(rootId).I32(-1).I32(1).I32(0);
    }
    Bytes Take() { return std::move(bytes); }

private:
    Bytes bytes;
};

inline bool AllowAll(std::string_view, std::string_view) { return true; }

inline ObjectGraph Read(const Bytes& bytes, const ReadLimits& limits = {}) {
    return ReadNrbf(bytes, AllowAll, limits);
}

// A class "Score" of library "Game" with an Int32 member "points" (7) and a String member
// "name" ("Ada").
inline ObjectGraph ScoreGraph() {
    ObjectGraph graph;
    graph.layouts.push_back({"Score", "Game", {"points", "name"},
                             {Primitive(PrimitiveType::Int32), Declared(BinaryType::String)}});
    graph.nodes.emplace_back(ClassObject{0, {std::int32_t{7}, NodeRef{1}}, false});
    graph.nodes.emplace_back(std::string("Ada"));
    graph.root = NodeRef{0};
    return graph;
}

// The stream of ScoreGraph, worked out by hand.
inline Bytes ScoreStream() {
    return StreamBytes()
        .Header()
        .U8({0x0C}).I32(2).Text("Game")
        .U8({0x05}).I32(1).Text("Score").I32(2).Text("points").Text("name")
        .U8({0x00, 0x01}).U8({0x08}).I32(2)
        .I32(7)
        .U8({0x06}).I32(3).Text("Ada")
        .U8({0x0B})
        .Take();
}

// An array of strings: "x" and three nulls.
inline ObjectGraph TextArrayGraph() {
    ObjectGraph graph;
    graph.nodes.emplace_back(
        ArrayObject{Declared(BinaryType::String),
                    {NodeRef{1}, std::monostate{}, std::monostate{}, std::monostate{}}});
    graph.nodes.emplace_back(std::string("x"));
    graph.root = NodeRef{0};
    return graph;
}

// The stream of TextArrayGraph, worked out by hand.
inline Bytes TextArrayStream() {
    return StreamBytes()
        .Header()
        .U8({0x11}).I32(1).I32(4)
        .U8({0x06}).I32(2).Text("x")
        .U8({0x0D, 0x03})
        .U8({0x0B})
        .Take();
}

// A class "Trio" of library "Game" whose members a and b refer to one "Point" (x = 5) and c to
// another (x = 6).
inline ObjectGraph TrioGraph() {
    ObjectGraph graph;
    const RemotingType point = ClassType("Point", "Game");
    graph.layouts.push_back({"Trio", "Game", {"a", "b", "c"}, {point, point, point}});
    graph.layouts.push_back({"Point", "Game", {"x"}, {Primitive(PrimitiveType::Int32)}});
    graph.nodes.emplace_back(ClassObject{0, {NodeRef{1}, NodeRef{1}, NodeRef{2}}, false});
    graph.nodes.emplace_back(ClassObject{1, {std::int32_t{5}}, false});
    graph.nodes.emplace_back(ClassObject{1, {std::int32_t{6}}, false});
    graph.root = NodeRef{0};
    return graph;
}

// The stream of TrioGraph, worked out by hand.
inline Bytes TrioStream() {
    return StreamBytes()
        .Header()
        .U8({0x0C}).I32(2).Text("Game")
        .U8({0x05}).I32(1).Text("Trio").I32(3).Text("a").Text("b").Text("c")
        .U8({0x04, 0x04, 0x04})
        .Text("Point").I32(2).Text("Point").I32(2).Text("Point").I32(2)
        .I32(2)
        .U8({0x09}).I32(3)
        .U8({0x09}).I32(3)
        .U8({0x09}).I32(4)
        .U8({0x05}).I32(3).Text("Point").I32(1).Text("x").U8({0x00}).U8({0x08}).I32(2)
        .I32(5)
        .U8({0x01}).I32(4).I32(3)
        .I32(6)
        .U8({0x0B})
        .Take();
}

} // namespace Engine::Serialization::Testing
