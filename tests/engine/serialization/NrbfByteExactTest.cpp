// Streams worked out by hand from the record layouts of [MS-NRBF], compared byte for byte with
// what the writer produces and read back into the same graph.

#include <gtest/gtest.h>

#include <limits>

#include "engine/serialization/NrbfWriter.h"
#include "tests/engine/serialization/NrbfTestSupport.h"

namespace Engine::Serialization {
namespace {

using namespace Testing;

struct ExactCase {
    const char* what;
    ObjectGraph graph;
    Bytes stream;
};

std::vector<ExactCase> ExactCases() {
    std::vector<ExactCase> cases;

    // 2.6.1 header, 2.6.2 BinaryLibrary, 2.3.2.1 ClassWithMembersAndTypes with 2.3.1.1 ClassInfo
    // and 2.3.1.2 MemberTypeInfo, an untyped Int32 (2.5.2), 2.5.7 BinaryObjectString with a
    // 2.1.1.6 LengthPrefixedString, 2.6.3 MessageEnd.
    cases.push_back({"class with an Int32 and a string", ScoreGraph(), ScoreStream()});

    // 2.4.3.3 ArraySinglePrimitive with 2.4.2.1 ArrayInfo.
    {
        ObjectGraph graph;
        graph.nodes.emplace_back(ArrayObject{
            Primitive(PrimitiveType::Int32),
            {std::int32_t{1}, std::int32_t{-1}, std::numeric_limits<std::int32_t>::min()}});
        graph.root = NodeRef{0};
        cases.push_back({"array of Int32", std::move(graph),
                         StreamBytes()
                             .Header()
                             .U8({0x0F}).I32(1).I32(3).U8({0x08})
                             .U8({0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF})
                             .U8({0x00, 0x00, 0x00, 0x80})
                             .U8({0x0B})
                             .Take()});
    }

    // 2.3.2.3 SystemClassWithMembersAndTypes (no library) and 2.5.4 ObjectNull.
    {
        ObjectGraph graph;
        graph.layouts.push_back({"Holder", "", {"text"}, {Declared(BinaryType::String)}});
        graph.nodes.emplace_back(ClassObject{0, {std::monostate{}}, false});
        graph.root = NodeRef{0};
        cases.push_back({"system class with a null member", std::move(graph),
                         StreamBytes()
                             .Header()
                             .U8({0x04}).I32(1).Text("Holder").I32(1).Text("text").U8({0x01})
                             .U8({0x0A})
                             .U8({0x0B})
                             .Take()});
    }

    // 2.5.3 MemberReference for an object referred to twice, 2.1.1.8 ClassTypeInfo, and
    // 2.3.2.5 ClassWithId for the second object of a class.
    cases.push_back({"repeated object as a MemberReference", TrioGraph(), TrioStream()});

    // An enum as a class record of its type with one member "value__", held in place.
    {
        ObjectGraph graph;
        graph.layouts.push_back(
            {"Settings", "Game", {"level"}, {ClassType("Difficulty", "Game")}});
        graph.layouts.push_back(
            {"Difficulty", "Game", {"value__"}, {Primitive(PrimitiveType::Int32)}});
        graph.nodes.emplace_back(ClassObject{0, {NodeRef{1}}, false});
        graph.nodes.emplace_back(ClassObject{1, {std::int32_t{2}}, true});
        graph.root = NodeRef{0};
        cases.push_back({"enum member", std::move(graph),
                         StreamBytes()
                             .Header()
                             .U8({0x0C}).I32(2).Text("Game")
                             .U8({0x05}).I32(1).Text("Settings").I32(1).Text("level")
                             .U8({0x04}).Text("Difficulty").I32(2).I32(2)
                             .U8({0x05}).I32(3).Text("Difficulty").I32(1).Text("value__")
                             .U8({0x00}).U8({0x08}).I32(2)
                             .I32(2)
                             .U8({0x0B})
                             .Take()});
    }

    // 2.4.3.4 ArraySingleString with a run of nulls as 2.5.6 ObjectNullMultiple256.
    cases.push_back({"string array with nulls", TextArrayGraph(), TextArrayStream()});

    // 2.4.3.1 BinaryArray (Single, rank 1) of a class, referred to by a member declared as the
    // array class "Point[]".
    {
        ObjectGraph graph;
        graph.layouts.push_back({"Bag", "Game", {"items"}, {ClassType("Point[]", "Game")}});
        graph.layouts.push_back({"Point", "Game", {"x"}, {Primitive(PrimitiveType::Int32)}});
        graph.nodes.emplace_back(ClassObject{0, {NodeRef{1}}, false});
        graph.nodes.emplace_back(
            ArrayObject{ClassType("Point", "Game"), {NodeRef{2}, std::monostate{}}});
        graph.nodes.emplace_back(ClassObject{1, {std::int32_t{7}}, false});
        graph.root = NodeRef{0};
        cases.push_back({"array of class objects", std::move(graph),
                         StreamBytes()
                             .Header()
                             .U8({0x0C}).I32(2).Text("Game")
                             .U8({0x05}).I32(1).Text("Bag").I32(1).Text("items")
                             .U8({0x04}).Text("Point[]").I32(2).I32(2)
                             .U8({0x09}).I32(3)
                             .U8({0x07}).I32(3).U8({0x00}).I32(1).I32(2)
                             .U8({0x04}).Text("Point").I32(2)
                             .U8({0x09}).I32(4)
                             .U8({0x0A})
                             .U8({0x05}).I32(4).Text("Point").I32(1).Text("x")
                             .U8({0x00}).U8({0x08}).I32(2)
                             .I32(7)
                             .U8({0x0B})
                             .Take()});
    }

    // 2.4.3.2 ArraySingleObject holding boxed primitives as 2.5.1 MemberPrimitiveTyped: an
    // Int32 and a 2.1.1.5 DateTime (2000-01-01 UTC: 630822816000000000 ticks, kind 1 in the
    // top two bits).
    {
        ObjectGraph graph;
        graph.nodes.emplace_back(
            ArrayObject{Declared(BinaryType::Object),
                        {std::int32_t{5}, DateTime{630822816000000000, DateTimeKind::Utc}}});
        graph.root = NodeRef{0};
        cases.push_back({"object array of boxed primitives", std::move(graph),
                         StreamBytes()
                             .Header()
                             .U8({0x10}).I32(1).I32(2)
                             .U8({0x08, 0x08}).I32(5)
                             .U8({0x08, 0x0D, 0x00, 0x40, 0xE4, 0x47, 0x02, 0x22, 0xC1, 0x48})
                             .U8({0x0B})
                             .Take()});
    }
    return cases;
}

TEST(NrbfByteExactTest, WriterProducesTheWorkedOutBytesAndReaderTheSameGraph) {
    for (const ExactCase& c : ExactCases()) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(WriteNrbf(c.graph), c.stream);
        EXPECT_EQ(Read(c.stream), c.graph);
    }
}

} // namespace
} // namespace Engine::Serialization
