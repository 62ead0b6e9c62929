// The reader on valid streams other writers may produce, and on malformed, oversized and
// hostile ones: each must either give a consistent graph or raise FormatError.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Exceptions.h"
#include "engine/serialization/FormatError.h"
#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/NrbfWriter.h"
#include "tests/engine/serialization/NrbfTestSupport.h"

namespace Engine::Serialization {
namespace {

using namespace Testing;

// The start of a stream of a system class "Node" with one member "next" declared as `next`,
// followed by `rest`: the member's additional type information if any, its value records and
// whatever follows.
Bytes NodeStream(BinaryType next, const Bytes& rest) {
    StreamBytes bytes;
    bytes.Header().U8({0x04}).I32(1).Text("Node").I32(1).Text("next");
    bytes.U8({static_cast<std::uint8_t>(next)});
    Bytes stream = bytes.Take();
    stream.insert(stream.end(), rest.begin(), rest.end());
    return stream;
}

Bytes Concat(Bytes head, const Bytes& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

TEST(NrbfReaderTest, ReferencesMayPointForwardAndFormCycles) {
    // Node 1 refers to node 2, written after it; node 2 refers back to node 1.
    const Bytes first = NodeStream(BinaryType::Object, StreamBytes().U8({0x09}).I32(2).Take());
    const Bytes stream = Concat(first, StreamBytes()
                                           .U8({0x01}).I32(2).I32(1)
                                           .U8({0x09}).I32(1)
                                           .U8({0x0B})
                                           .Take());
    const ObjectGraph graph = Read(stream);

    ASSERT_EQ(graph.nodes.size(), 2u);
    EXPECT_EQ(graph.root, Value{NodeRef{0}});
    EXPECT_EQ(std::get<ClassObject>(graph.nodes[0]).members, std::vector<Value>{NodeRef{1}});
    EXPECT_EQ(std::get<ClassObject>(graph.nodes[1]).members, std::vector<Value>{NodeRef{0}});
    EXPECT_EQ(std::get<ClassObject>(graph.nodes[1]).layout, 0u);
    // The cycle is written back as references and reads as the same graph.
    EXPECT_EQ(Read(WriteNrbf(graph)), graph);
}

TEST(NrbfReaderTest, AcceptsLibrariesBeforeNestedRecordsAndNegativeIdsOfUnreferencedObjects) {
    const Bytes stream = NodeStream(BinaryType::Object,
                                    StreamBytes()
                                        .U8({0x0C}).I32(7).Text("Lib")
                                        .U8({0x05}).I32(-3).Text("Leaf").I32(0).I32(7)
                                        .U8({0x0B})
                                        .Take());
    const ObjectGraph graph = Read(stream);

    ASSERT_EQ(graph.nodes.size(), 2u);
    const auto& leaf = std::get<ClassObject>(graph.nodes[1]);
    EXPECT_TRUE(leaf.isValueType);
    EXPECT_EQ(graph.layouts[leaf.layout].typeName, "Leaf");
    EXPECT_EQ(graph.layouts[leaf.layout].library, "Lib");
}

TEST(NrbfReaderTest, EveryPrimitiveTypeReadsBackAsWritten) {
    ObjectGraph graph;
    ClassLayout layout{"AllPrimitives", "", {}, {}};
    const std::vector<Value> values = {
        true,
        std::uint8_t{0xFE},
        std::int8_t{-128},
        char16_t{u'\u20AC'},
        std::int16_t{-32768},
        std::uint16_t{65535},
        std::numeric_limits<std::int32_t>::min(),
        std::numeric_limits<std::uint32_t>::max(),
        std::numeric_limits<std::int64_t>::min(),
        std::numeric_limits<std::uint64_t>::max(),
        -0.0f,
        std::numeric_limits<double>::infinity(),
        TimeSpan{-1},
        DateTime{DateTime::MaxTicks, DateTimeKind::Local},
    };
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Appended rather than "m" + text: GCC 12 reports a false -Wrestrict for that at -O3.
        std::string name = "m";
        name += std::to_string(i);
        layout.memberNames.push_back(name);
        layout.memberTypes.push_back(Primitive(*PrimitiveTypeOf(values[i])));
    }
    graph.layouts.push_back(layout);
    graph.nodes.emplace_back(ClassObject{0, values, false});
    graph.root = NodeRef{0};

    const ObjectGraph read = Read(WriteNrbf(graph));

    EXPECT_EQ(read, graph);
    EXPECT_TRUE(std::signbit(std::get<float>(std::get<ClassObject>(read.nodes[0]).members[10])));
}

TEST(NrbfReaderTest, RunsOfNullsOfEveryLengthRoundTrip) {
    for (const std::size_t run : {1u, 2u, 255u, 256u, 300u}) {
        SCOPED_TRACE(run);
        ObjectGraph graph;
        ArrayObject array{Declared(BinaryType::Object), std::vector<Value>(run)};
        array.items.push_back(std::int32_t{9});
        graph.nodes.emplace_back(std::move(array));
        graph.root = NodeRef{0};
        const Bytes stream = WriteNrbf(graph);
        // Header, array record, one null record and the boxed Int32, MessageEnd.
        const std::size_t nullRecord = run == 1 ? 1 : run < 256 ? 2 : 5;
        EXPECT_EQ(stream.size(), 17u + 9u + nullRecord + 6u + 1u);
        EXPECT_EQ(Read(stream), graph);
    }
}

struct MalformedCase {
    const char* what;
    Bytes stream;
};

TEST(NrbfReaderTest, MalformedStreamsRaiseFormatError) {
    const auto member = [](BinaryType next, Bytes value) {
        value.push_back(0x0B);
        return NodeStream(next, value);
    };
    const std::vector<MalformedCase> cases = {
        {"empty", {}},
        {"no header", StreamBytes().U8({0x0B}).Take()},
        {"version 2", StreamBytes().U8({0x00}).I32(1).I32(-1).I32(2).I32(0).U8({0x0B}).Take()},
        {"no MessageEnd", StreamBytes().Header().U8({0x06}).I32(1).Text("a").Take()},
        {"bytes after MessageEnd",
         StreamBytes().Header().U8({0x06}).I32(1).Text("a").U8({0x0B, 0x00}).Take()},
        {"root not in stream",
         StreamBytes().Header(5).U8({0x06}).I32(1).Text("a").U8({0x0B}).Take()},
        {"unknown record", StreamBytes().Header().U8({0x63}).Take()},
        {"method call", StreamBytes().Header().U8({0x15}).I32(0).Take()},
        {"dangling reference", member(BinaryType::Object, StreamBytes().U8({0x09}).I32(9).Take())},
        {"reference to a negative id",
         member(BinaryType::Object, StreamBytes().U8({0x09}).I32(-1).Take())},
        {"two objects with one id",
         StreamBytes().Header().U8({0x06}).I32(1).Text("a").U8({0x06}).I32(1).Text("b")
             .U8({0x0B}).Take()},
        {"zero object id",
         StreamBytes().Header(0).U8({0x04}).I32(0).Text("A").I32(0).U8({0x0B}).Take()},
        {"string member refers to an object",
         NodeStream(BinaryType::String, StreamBytes().U8({0x09}).I32(1).U8({0x0B}).Take())},
        {"array member holds a string",
         member(BinaryType::ObjectArray, StreamBytes().U8({0x06}).I32(2).Text("a").Take())},
        {"system class member holds a string",
         member(BinaryType::SystemClass,
                StreamBytes().Text("X").U8({0x06}).I32(2).Text("a").Take())},
        {"boxed primitive in a string member",
         member(BinaryType::String, StreamBytes().U8({0x08, 0x08}).I32(1).Take())},
        {"null run in a class member",
         member(BinaryType::Object, StreamBytes().U8({0x0D, 0x01}).Take())},
        {"array held in place",
         member(BinaryType::Object, StreamBytes().U8({0x11}).I32(2).I32(0).Take())},
        {"ClassWithId without earlier metadata",
         StreamBytes().Header().U8({0x01}).I32(1).I32(1).U8({0x0B}).Take()},
        {"undefined library",
         StreamBytes().Header().U8({0x05}).I32(1).Text("A").I32(0).I32(4).U8({0x0B}).Take()},
        {"two libraries with one id",
         StreamBytes().Header().U8({0x0C}).I32(2).Text("L").U8({0x0C}).I32(2).Text("M").Take()},
        {"class without member types",
         StreamBytes().Header().U8({0x02}).I32(1).Text("A").I32(0).U8({0x0B}).Take()},
        {"unknown binary type",
         StreamBytes().Header().U8({0x04}).I32(1).Text("A").I32(1).Text("m").U8({0x08}).Take()},
        {"Decimal member",
         StreamBytes().Header().U8({0x04}).I32(1).Text("A").I32(1).Text("m").U8({0x00, 0x05})
             .Text("1.5").U8({0x0B}).Take()},
        {"Boolean of 2",
         StreamBytes().Header().U8({0x0F}).I32(1).I32(1).U8({0x01, 0x02, 0x0B}).Take()},
        {"DateTime past 9999",
         StreamBytes().Header().U8({0x0F}).I32(1).I32(1).U8({0x0D})
             .U8({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x3F, 0x0B}).Take()},
        {"Char outside the Basic Multilingual Plane",
         StreamBytes().Header().U8({0x0F}).I32(1).I32(1).U8({0x03, 0xF0, 0x9F, 0x98, 0x80, 0x0B})
             .Take()},
        {"string that is not UTF-8",
         StreamBytes().Header().U8({0x06}).I32(1).U8({0x02, 0xC3, 0x28, 0x0B}).Take()},
        {"string length past 31 bits",
         StreamBytes().Header().U8({0x06}).I32(1).U8({0xFF, 0xFF, 0xFF, 0xFF, 0x0F}).Take()},
        {"negative array length", StreamBytes().Header().U8({0x10}).I32(1).I32(-1).Take()},
        {"two-dimensional array",
         StreamBytes().Header().U8({0x07}).I32(1).U8({0x00}).I32(2).I32(1).I32(1).U8({0x02, 0x0B})
             .Take()},
        {"rectangular array",
         StreamBytes().Header().U8({0x07}).I32(1).U8({0x02}).I32(2).I32(1).I32(1).U8({0x02, 0x0B})
             .Take()},
        {"array with a lower bound",
         StreamBytes().Header().U8({0x07}).I32(1).U8({0x03}).I32(1).I32(1).I32(5).U8({0x02, 0x0B})
             .Take()},
        {"more nulls than items",
         StreamBytes().Header().U8({0x10}).I32(1).I32(2).U8({0x0D, 0x03, 0x0B}).Take()},
        {"ObjectNullMultiple of zero",
         StreamBytes().Header().U8({0x10}).I32(1).I32(2).U8({0x0E}).I32(0).U8({0x0B}).Take()},
    };
    for (const MalformedCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_THROW(Read(c.stream), FormatError);
    }
}

TEST(NrbfReaderTest, CountsBeyondTheRemainingBytesFailBeforeAllocating) {
    // With the limits out of the way, only the remaining bytes stand between these counts and
    // allocations of gigabytes, which the sanitizer build would report.
    ReadLimits open;
    open.maxArrayLength = std::numeric_limits<std::int32_t>::max();
    open.maxMembers = std::numeric_limits<std::int32_t>::max();
    open.maxStringBytes = std::numeric_limits<std::int32_t>::max();
    open.maxValues = std::numeric_limits<std::size_t>::max();
    const std::int32_t huge = std::numeric_limits<std::int32_t>::max();
    const std::vector<MalformedCase> cases = {
        {"primitive array", StreamBytes().Header().U8({0x0F}).I32(1).I32(huge).U8({0x09}).I32(0)
                                .I32(0).Take()},
        {"object array",
         StreamBytes().Header().U8({0x10}).I32(1).I32(huge).U8({0x0A, 0x0A}).Take()},
        {"string array", StreamBytes().Header().U8({0x11}).I32(1).I32(huge).U8({0x0A}).Take()},
        {"binary array", StreamBytes().Header().U8({0x07}).I32(1).U8({0x00}).I32(1).I32(huge)
                             .U8({0x02, 0x0A}).Take()},
        {"member count", StreamBytes().Header().U8({0x04}).I32(1).Text("A").I32(huge).Text("m")
                             .Take()},
        {"string length",
         StreamBytes().Header().U8({0x06}).I32(1).U8({0xFF, 0xFF, 0xFF, 0xFF, 0x07, 0x41}).Take()},
    };
    for (const MalformedCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_THROW(Read(c.stream, open), FormatError);
    }
}

TEST(NrbfReaderTest, LimitsAreEnforced) {
    const Bytes manyStrings = StreamBytes()
                                  .Header()
                                  .U8({0x11}).I32(1).I32(3)
                                  .U8({0x06}).I32(2).Text("abcd")
                                  .U8({0x06}).I32(3).Text("e")
                                  .U8({0x0A})
                                  .U8({0x0B})
                                  .Take();
    ASSERT_NO_THROW(Read(manyStrings));
    const auto limited = [](auto set) {
        ReadLimits limits;
        set(limits);
        return limits;
    };
    EXPECT_THROW(Read(manyStrings, limited([](ReadLimits& l) { l.maxInputBytes = 20; })),
                 FormatError);
    EXPECT_THROW(Read(manyStrings, limited([](ReadLimits& l) { l.maxObjects = 2; })), FormatError);
    EXPECT_THROW(Read(manyStrings, limited([](ReadLimits& l) { l.maxArrayLength = 2; })),
                 FormatError);
    EXPECT_THROW(Read(manyStrings, limited([](ReadLimits& l) { l.maxStringBytes = 3; })),
                 FormatError);
    EXPECT_THROW(Read(manyStrings, limited([](ReadLimits& l) { l.maxValues = 2; })), FormatError);
    EXPECT_THROW(Read(ScoreStream(), limited([](ReadLimits& l) { l.maxMembers = 1; })),
                 FormatError);
}

// A chain of `depth` value-type objects, each held in place by the one before.
ObjectGraph NestedGraph(std::size_t depth) {
    ObjectGraph graph;
    graph.layouts.push_back({"Box", "Game", {"inner"}, {ClassType("Box", "Game")}});
    for (std::size_t i = 0; i <= depth; ++i) {
        const Value inner = i < depth ? Value{NodeRef{static_cast<std::uint32_t>(i + 1)}}
                                      : Value{std::monostate{}};
        graph.nodes.emplace_back(ClassObject{0, {inner}, i > 0});
    }
    graph.root = NodeRef{0};
    return graph;
}

TEST(NrbfReaderTest, NestingDeeperThanTheLimitFails) {
    ReadLimits limits;
    limits.maxDepth = 8;
    EXPECT_EQ(Read(WriteNrbf(NestedGraph(8)), limits), NestedGraph(8));
    EXPECT_THROW(Read(WriteNrbf(NestedGraph(9)), limits), FormatError);
}

TEST(NrbfReaderTest, OnlyAllowedTypesAreRead) {
    const auto allowOnly = [](std::string_view name) {
        return [name](std::string_view library, std::string_view typeName) {
            return library == "Game" && typeName == name;
        };
    };
    // TrioGraph holds Trio and Point objects; a filter without Point refuses the stream.
    EXPECT_NO_THROW(ReadNrbf(TrioStream(), [](std::string_view library, std::string_view type) {
        return library == "Game" && (type == "Trio" || type == "Point");
    }));
    EXPECT_THROW(ReadNrbf(TrioStream(), allowOnly("Trio")), FormatError);
    // An array of a refused class is refused even when it holds no objects.
    const Bytes emptyArray = StreamBytes()
                                 .Header()
                                 .U8({0x0C}).I32(2).Text("Game")
                                 .U8({0x07}).I32(1).U8({0x00}).I32(1).I32(0)
                                 .U8({0x04}).Text("Evil").I32(2)
                                 .U8({0x0B})
                                 .Take();
    EXPECT_THROW(ReadNrbf(emptyArray, allowOnly("Trio")), FormatError);
    EXPECT_NO_THROW(ReadNrbf(emptyArray, allowOnly("Evil")));
}

// An array of three nulls of the class "Evil" of library "Game".
Bytes EvilArrayStream() {
    return StreamBytes()
        .Header()
        .U8({0x0C}).I32(2).Text("Game")
        .U8({0x07}).I32(1).U8({0x00}).I32(1).I32(3)
        .U8({0x04}).Text("Evil").I32(2)
        .U8({0x0D, 0x03})
        .U8({0x0B})
        .Take();
}

TEST(NrbfReaderTest, RefusedTypesCanBeSkippedKeepingTheirLayoutsButNoneOfTheirValues) {
    const auto trioOnly = [](std::string_view library, std::string_view typeName) {
        return library == "Game" && typeName == "Trio";
    };
    const ObjectGraph trio = ReadNrbf(TrioStream(), trioOnly, {}, RefusedTypes::Skip);

    // The second Point is a ClassWithId record of the first one's skipped layout.
    ASSERT_EQ(trio.nodes.size(), 3u);
    EXPECT_EQ(trio.nodes[0], (Node{ClassObject{0, {NodeRef{1}, NodeRef{1}, NodeRef{2}}, false}}));
    EXPECT_EQ(trio.nodes[1], Node{SkippedObject{1}});
    EXPECT_EQ(trio.nodes[2], Node{SkippedObject{1}});
    EXPECT_EQ(trio.layouts, TrioGraph().layouts);
    EXPECT_THROW(WriteNrbf(trio), ArgumentError) << "a graph with skipped objects is not written";

    // A skipped object's references are not followed: this one names an object nobody wrote,
    // and the string it also names is still read for the root.
    const Bytes holder = StreamBytes()
                             .Header()
                             .U8({0x0C}).I32(2).Text("Game")
                             .U8({0x05}).I32(1).Text("Holder").I32(2).Text("unknown").Text("name")
                             .U8({0x04, 0x01}).Text("Theme").I32(2)
                             .I32(2)
                             .U8({0x05}).I32(3).Text("Theme").I32(2).Text("a").Text("b").U8({0x01, 0x01}).I32(2)
                             .U8({0x06}).I32(4).Text("Dark")
                             .U8({0x09}).I32(99)
                             .U8({0x09}).I32(4)
                             .U8({0x0B})
                             .Take();
    const auto holderOnly = [](std::string_view, std::string_view typeName) { return typeName == "Holder"; };
    EXPECT_THROW(ReadNrbf(holder, holderOnly), FormatError);
    const ObjectGraph read = ReadNrbf(holder, holderOnly, {}, RefusedTypes::Skip);
    ASSERT_EQ(read.nodes.size(), 3u);
    EXPECT_EQ(read.nodes[1], Node{SkippedObject{1}});
    EXPECT_EQ(read.nodes[2], Node{std::string("Dark")});
    EXPECT_EQ(std::get<ClassObject>(read.nodes[0]).members, (std::vector<Value>{NodeRef{1}, NodeRef{2}}));

    // An array of a refused class becomes one skipped node, whatever it holds.
    const Bytes array = EvilArrayStream();
    const auto none = [](std::string_view, std::string_view) { return false; };
    const ObjectGraph skippedArray = ReadNrbf(array, none, {}, RefusedTypes::Skip);
    ASSERT_EQ(skippedArray.nodes.size(), 1u);
    EXPECT_EQ(skippedArray.nodes[0], Node{SkippedObject{}});
}

TEST(NrbfReaderTest, SkippedObjectsAreBoundedByTheSameLimits) {
    const auto none = [](std::string_view, std::string_view) { return false; };
    const auto read = [&](const Bytes& bytes, const auto& change) {
        ReadLimits limits;
        change(limits);
        return ReadNrbf(bytes, none, limits, RefusedTypes::Skip);
    };
    const Bytes array = EvilArrayStream();
    EXPECT_NO_THROW(read(array, [](ReadLimits&) {}));
    EXPECT_THROW(read(array, [](ReadLimits& l) { l.maxArrayLength = 2; }), FormatError);
    EXPECT_THROW(read(array, [](ReadLimits& l) { l.maxValues = 2; }), FormatError);
    EXPECT_THROW(read(ScoreStream(), [](ReadLimits& l) { l.maxMembers = 1; }), FormatError);
    EXPECT_THROW(read(ScoreStream(), [](ReadLimits& l) { l.maxStringBytes = 2; }), FormatError);
    EXPECT_NO_THROW(read(WriteNrbf(NestedGraph(8)), [](ReadLimits& l) { l.maxDepth = 8; }));
    EXPECT_THROW(read(WriteNrbf(NestedGraph(9)), [](ReadLimits& l) { l.maxDepth = 8; }), FormatError);
    // Skipping reads the structure exactly: a skipped record cut short still fails.
    Bytes truncated = ScoreStream();
    truncated.resize(truncated.size() - 6);
    EXPECT_THROW(read(truncated, [](ReadLimits&) {}), FormatError);
}

// Small valid streams for the truncation and corruption tests.
std::vector<Bytes> ValidStreams() {
    return {ScoreStream(), TrioStream(), WriteNrbf(NestedGraph(3)), TextArrayStream()};
}

TEST(NrbfReaderTest, EveryProperPrefixOfAValidStreamFails) {
    for (const Bytes& stream : ValidStreams()) {
        ASSERT_NO_THROW(Read(stream));
        for (std::size_t length = 0; length < stream.size(); ++length) {
            SCOPED_TRACE(length);
            const Bytes prefix(stream.begin(),
                               stream.begin() + static_cast<std::ptrdiff_t>(length));
            EXPECT_THROW(Read(prefix), FormatError);
        }
    }
}

TEST(NrbfReaderTest, CorruptedBytesGiveAnErrorOrAGraphThatCanBeWrittenAgain) {
    for (const Bytes& stream : ValidStreams()) {
        for (std::size_t i = 0; i < stream.size(); ++i) {
            for (const std::uint8_t mask : {0x01, 0x80, 0xFF}) {
                Bytes corrupted = stream;
                corrupted[i] ^= mask;
                try {
                    const ObjectGraph graph = Read(corrupted);
                    // A graph the reader accepts is consistent: it writes and reads back.
                    EXPECT_EQ(Read(WriteNrbf(graph)), graph) << "byte " << i;
                } catch (const FormatError&) {
                }
            }
        }
    }
}

} // namespace
} // namespace Engine::Serialization
