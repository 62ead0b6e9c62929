// The binding between described C++ types and object graphs: what Pack builds, that Unpack is
// its inverse (in memory and through stream bytes), and what Unpack refuses.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/serialization/FormatError.h"
#include "engine/serialization/GraphPacker.h"
#include "engine/serialization/GraphUnpacker.h"
#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/NrbfWriter.h"
#include "engine/serialization/TypeCollector.h"
#include "tests/engine/serialization/NrbfTestSupport.h"

namespace Zoo {

enum class Mood : std::int16_t { Calm = 1, Angry = -2 };
constexpr std::string_view DescribeEnum(Mood) { return "Zoo.Mood"; }

struct Animal {
    static constexpr std::string_view TypeName = "Zoo.Animal";
    std::string name;
    std::int32_t legs = 0;
    Mood mood = Mood::Calm;

    template <class Visitor, class Self>
    static void Describe(Visitor& visitor, Self& value) {
        visitor("name", value.name);
        visitor("legs", value.legs);
        visitor("mood", value.mood);
    }
    bool operator==(const Animal&) const = default;
};

struct Comparer {
    static constexpr std::string_view TypeName =
        "System.Collections.Generic.GenericEqualityComparer`1[[System.String, mscorlib, "
        "Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089]]";
    static constexpr std::string_view LibraryName = Engine::Serialization::SystemLibrary;

    template <class Visitor, class Self>
    static void Describe(Visitor&, Self&) {}
};

struct Keeper {
    static constexpr std::string_view TypeName = "Zoo.Keeper";
    std::shared_ptr<Animal> favourite;
    std::vector<std::shared_ptr<Animal>> animals;
    std::optional<std::string> nickname;
    Comparer comparer;

    template <class Visitor, class Self>
    static void Describe(Visitor& visitor, Self& value) {
        visitor("favourite", value.favourite);
        visitor("animals", value.animals);
        visitor("nickname", value.nickname);
        visitor("comparer", value.comparer);
    }
};

// One field of every kind the binding supports.
struct Everything {
    static constexpr std::string_view TypeName = "Zoo.Everything";
    bool flag = false;
    std::uint8_t byte = 0;
    std::int8_t signedByte = 0;
    char16_t letter = u'a';
    std::int16_t shortValue = 0;
    std::uint16_t unsignedShort = 0;
    std::int32_t number = 0;
    std::uint32_t unsignedNumber = 0;
    std::int64_t bigNumber = 0;
    std::uint64_t unsignedBig = 0;
    float single = 0;
    double precise = 0;
    Engine::Serialization::DateTime when;
    Engine::Serialization::TimeSpan howLong;
    std::string text;
    std::optional<std::string> maybeText;
    Mood mood = Mood::Calm;
    Animal pet;
    std::shared_ptr<Keeper> keeper;
    std::vector<std::int32_t> numbers;
    std::vector<bool> flags;
    std::vector<std::uint8_t> blob;
    std::vector<double> measures;
    std::vector<std::string> words;
    std::vector<std::optional<std::string>> maybeWords;
    std::vector<Animal> herd;
    std::vector<std::shared_ptr<Animal>> pack;

    template <class Visitor, class Self>
    static void Describe(Visitor& visitor, Self& value) {
        visitor("flag", value.flag);
        visitor("byte", value.byte);
        visitor("signedByte", value.signedByte);
        visitor("letter", value.letter);
        visitor("shortValue", value.shortValue);
        visitor("unsignedShort", value.unsignedShort);
        visitor("number", value.number);
        visitor("unsignedNumber", value.unsignedNumber);
        visitor("bigNumber", value.bigNumber);
        visitor("unsignedBig", value.unsignedBig);
        visitor("single", value.single);
        visitor("precise", value.precise);
        visitor("when", value.when);
        visitor("howLong", value.howLong);
        visitor("text", value.text);
        visitor("maybeText", value.maybeText);
        visitor("mood", value.mood);
        visitor("pet", value.pet);
        visitor("keeper", value.keeper);
        visitor("numbers", value.numbers);
        visitor("flags", value.flags);
        visitor("blob", value.blob);
        visitor("measures", value.measures);
        visitor("words", value.words);
        visitor("maybeWords", value.maybeWords);
        visitor("herd", value.herd);
        visitor("pack", value.pack);
    }
};

// A linked chain of shared nodes.
struct Link {
    static constexpr std::string_view TypeName = "Zoo.Link";
    std::shared_ptr<Link> next;

    template <class Visitor, class Self>
    static void Describe(Visitor& visitor, Self& value) {
        visitor("next", value.next);
    }
};

} // namespace Zoo

namespace Engine::Serialization {
namespace {

using namespace Testing;
using namespace Zoo;

constexpr std::string_view Library = "Zoo, Version=1.0.0.0";

Everything FullEverything() {
    Everything e;
    e.flag = true;
    e.byte = 200;
    e.signedByte = -100;
    e.letter = u'\u00E9';
    e.shortValue = -30000;
    e.unsignedShort = 60000;
    e.number = -2'000'000'000;
    e.unsignedNumber = 4'000'000'000u;
    e.bigNumber = std::numeric_limits<std::int64_t>::min();
    e.unsignedBig = std::numeric_limits<std::uint64_t>::max();
    e.single = 1.5f;
    e.precise = -1e300;
    e.when = {638'000'000'000'000'000, DateTimeKind::Utc};
    e.howLong = {-36'000'000'000};
    e.text = "Zebra \xF0\x9F\xA6\x93";
    e.maybeText = std::nullopt;
    e.mood = Mood::Angry;
    e.pet = {"Rex", 4, Mood::Calm};
    auto lion = std::make_shared<Animal>(Animal{"Leo", 4, Mood::Angry});
    e.keeper = std::make_shared<Keeper>();
    e.keeper->favourite = lion;
    e.keeper->animals = {lion, nullptr, std::make_shared<Animal>(Animal{"Kiwi", 2, Mood::Calm})};
    e.keeper->nickname = "Ann";
    e.numbers = {1, -1, 0};
    e.flags = {true, false, true};
    e.blob = {0, 255};
    e.measures = {0.25};
    e.words = {"", "two words"};
    e.maybeWords = {std::nullopt, "x"};
    e.herd = {{"Ant", 6, Mood::Calm}, {"Bee", 6, Mood::Angry}};
    e.pack = {lion, lion};
    return e;
}

void ExpectSame(const Everything& a, const Everything& b) {
    EXPECT_EQ(a.flag, b.flag);
    EXPECT_EQ(a.byte, b.byte);
    EXPECT_EQ(a.signedByte, b.signedByte);
    EXPECT_EQ(a.letter, b.letter);
    EXPECT_EQ(a.shortValue, b.shortValue);
    EXPECT_EQ(a.unsignedShort, b.unsignedShort);
    EXPECT_EQ(a.number, b.number);
    EXPECT_EQ(a.unsignedNumber, b.unsignedNumber);
    EXPECT_EQ(a.bigNumber, b.bigNumber);
    EXPECT_EQ(a.unsignedBig, b.unsignedBig);
    EXPECT_EQ(a.single, b.single);
    EXPECT_EQ(a.precise, b.precise);
    EXPECT_EQ(a.when, b.when);
    EXPECT_EQ(a.howLong, b.howLong);
    EXPECT_EQ(a.text, b.text);
    EXPECT_EQ(a.maybeText, b.maybeText);
    EXPECT_EQ(a.mood, b.mood);
    EXPECT_EQ(a.pet, b.pet);
    ASSERT_EQ(a.keeper == nullptr, b.keeper == nullptr);
    if (a.keeper) {
        ASSERT_TRUE(a.keeper->favourite && b.keeper->favourite);
        EXPECT_EQ(*a.keeper->favourite, *b.keeper->favourite);
        ASSERT_EQ(a.keeper->animals.size(), b.keeper->animals.size());
        for (std::size_t i = 0; i < a.keeper->animals.size(); ++i) {
            ASSERT_EQ(a.keeper->animals[i] == nullptr, b.keeper->animals[i] == nullptr);
            if (a.keeper->animals[i]) {
                EXPECT_EQ(*a.keeper->animals[i], *b.keeper->animals[i]);
            }
        }
        EXPECT_EQ(a.keeper->nickname, b.keeper->nickname);
    }
    EXPECT_EQ(a.numbers, b.numbers);
    EXPECT_EQ(a.flags, b.flags);
    EXPECT_EQ(a.blob, b.blob);
    EXPECT_EQ(a.measures, b.measures);
    EXPECT_EQ(a.words, b.words);
    EXPECT_EQ(a.maybeWords, b.maybeWords);
    EXPECT_EQ(a.herd, b.herd);
    ASSERT_EQ(a.pack.size(), b.pack.size());
    for (std::size_t i = 0; i < a.pack.size(); ++i) {
        EXPECT_EQ(*a.pack[i], *b.pack[i]);
    }
}

ObjectGraph PackGraph(const auto& value, std::size_t maxDepth = 64) {
    return GraphPacker(Library, maxDepth).Pack(value);
}

template <class T>
T UnpackGraph(const ObjectGraph& graph, const TypeBinder& binder = {},
              const ReadLimits& limits = {}) {
    return GraphUnpacker(graph, Library, binder, limits).Unpack<T>();
}

ClassObject& RootOf(ObjectGraph& graph) {
    return std::get<ClassObject>(graph.nodes[std::get<NodeRef>(graph.root).index]);
}

// The value of the root object's member `name`.
Value& MemberOf(ObjectGraph& graph, std::string_view name) {
    ClassObject& root = RootOf(graph);
    const auto& names = graph.layouts[root.layout].memberNames;
    const auto at = std::find(names.begin(), names.end(), name);
    if (at == names.end()) {
        throw std::runtime_error("no member " + std::string(name));
    }
    return root.members[static_cast<std::size_t>(at - names.begin())];
}

template <class T>
T& NodeAt(ObjectGraph& graph, const Value& value) {
    return std::get<T>(graph.nodes[std::get<NodeRef>(value).index]);
}

const ClassLayout& LayoutNamed(const ObjectGraph& graph, std::string_view name) {
    for (const ClassLayout& layout : graph.layouts) {
        if (layout.typeName == name) {
            return layout;
        }
    }
    throw std::runtime_error("no layout " + std::string(name));
}

TEST(NrbfBindingTest, PackDeclaresEachFieldAsItsRemotingType) {
    const ObjectGraph graph = PackGraph(FullEverything());
    const ClassLayout& layout = LayoutNamed(graph, "Zoo.Everything");
    EXPECT_EQ(layout.library, Library);
    const std::vector<std::pair<std::string, RemotingType>> expected = {
        {"flag", Primitive(PrimitiveType::Boolean)},
        {"letter", Primitive(PrimitiveType::Char)},
        {"unsignedBig", Primitive(PrimitiveType::UInt64)},
        {"single", Primitive(PrimitiveType::Single)},
        {"when", Primitive(PrimitiveType::DateTime)},
        {"howLong", Primitive(PrimitiveType::TimeSpan)},
        {"maybeText", Declared(BinaryType::String)},
        {"mood", ClassType("Zoo.Mood", std::string(Library))},
        {"pet", ClassType("Zoo.Animal", std::string(Library))},
        {"keeper", ClassType("Zoo.Keeper", std::string(Library))},
        {"flags", PrimitiveArray(PrimitiveType::Boolean)},
        {"maybeWords", Declared(BinaryType::StringArray)},
        {"herd", ClassType("Zoo.Animal[]", std::string(Library))},
        {"pack", ClassType("Zoo.Animal[]", std::string(Library))},
    };
    ASSERT_EQ(layout.memberNames.size(), 27u);
    for (const auto& [name, type] : expected) {
        SCOPED_TRACE(name);
        const auto at = std::find(layout.memberNames.begin(), layout.memberNames.end(), name);
        ASSERT_NE(at, layout.memberNames.end());
        EXPECT_EQ(layout.memberTypes[static_cast<std::size_t>(at - layout.memberNames.begin())],
                  type);
    }
    const ClassLayout& keeper = LayoutNamed(graph, "Zoo.Keeper");
    EXPECT_EQ(keeper.memberTypes[3], ClassType(std::string(Comparer::TypeName), ""));
    EXPECT_EQ(LayoutNamed(graph, Comparer::TypeName).library, "");
    const ClassLayout& mood = LayoutNamed(graph, "Zoo.Mood");
    EXPECT_EQ(mood.memberNames, std::vector<std::string>{"value__"});
    EXPECT_EQ(mood.memberTypes, std::vector<RemotingType>{Primitive(PrimitiveType::Int16)});
}

TEST(NrbfBindingTest, SharedObjectsBecomeOneNodeAndEnumsValueTypes) {
    ObjectGraph graph = PackGraph(FullEverything());
    const auto& pack = NodeAt<ArrayObject>(graph, MemberOf(graph, "pack"));
    ASSERT_EQ(pack.items.size(), 2u);
    EXPECT_EQ(pack.items[0], pack.items[1]);
    const auto& keeper = NodeAt<ClassObject>(graph, MemberOf(graph, "keeper"));
    EXPECT_EQ(keeper.members[0], pack.items[0]);
    const auto& mood = NodeAt<ClassObject>(graph, MemberOf(graph, "mood"));
    EXPECT_TRUE(mood.isValueType);
    EXPECT_EQ(mood.members, std::vector<Value>{std::int16_t{-2}});
    EXPECT_EQ(MemberOf(graph, "maybeText"), Value{});
}

TEST(NrbfBindingTest, UnpackIsTheInverseOfPackInMemoryAndThroughStreamBytes) {
    const Everything original = FullEverything();
    const ObjectGraph graph = PackGraph(original);
    const auto allowAll = [](std::string_view, std::string_view) { return true; };
    const ObjectGraph reread = ReadNrbf(WriteNrbf(graph), allowAll);

    for (const ObjectGraph* source : {&graph, &reread}) {
        const auto copy = UnpackGraph<Everything>(*source);
        ExpectSame(copy, original);
        // Shared objects stay shared; objects held by value are separate.
        EXPECT_EQ(copy.keeper->favourite, copy.keeper->animals[0]);
        EXPECT_EQ(copy.pack[0], copy.pack[1]);
        EXPECT_EQ(copy.pack[0], copy.keeper->favourite);
        EXPECT_EQ(copy.keeper->animals[1], nullptr);
    }
    EXPECT_EQ(WriteNrbf(reread), WriteNrbf(graph));
}

TEST(NrbfBindingTest, CollectorListsEveryReachableTypeOnce) {
    const std::vector<TypeIdentity> types = TypeCollector(Library).Collect<Everything>();
    const std::string library(Library);
    const std::vector<TypeIdentity> expected = {
        {library, "Zoo.Everything"},
        {library, "Zoo.Mood"},
        {library, "Zoo.Animal"},
        {library, "Zoo.Keeper"},
        {"", std::string(Comparer::TypeName)},
    };
    EXPECT_EQ(types, expected);
}

TEST(NrbfBindingTest, PackRefusesCyclesAndNestingDeeperThanTheLimit) {
    Link chain;
    chain.next = std::make_shared<Link>();
    chain.next->next = std::make_shared<Link>();
    EXPECT_NO_THROW(PackGraph(chain, 3));
    EXPECT_THROW(PackGraph(chain, 2), ArgumentError);

    auto loop = std::make_shared<Link>();
    loop->next = std::make_shared<Link>();
    loop->next->next = loop;
    Link holder{loop};
    EXPECT_THROW(PackGraph(holder), ArgumentError);
    loop->next->next.reset();
}

TEST(NrbfBindingTest, UnpackRefusesGraphsThatDoNotMatchTheDescription) {
    const ObjectGraph good = PackGraph(Animal{"Rex", 4, Mood::Angry});
    ASSERT_EQ(UnpackGraph<Animal>(good), (Animal{"Rex", 4, Mood::Angry}));

    struct Mutation {
        const char* what;
        void (*apply)(ObjectGraph&);
    };
    const std::vector<Mutation> mutations = {
        {"other type name", [](ObjectGraph& g) { g.layouts[0].typeName = "Zoo.Plant"; }},
        {"other library", [](ObjectGraph& g) { g.layouts[0].library = "Elsewhere"; }},
        {"member renamed", [](ObjectGraph& g) { g.layouts[0].memberNames[1] = "arms"; }},
        {"member left over",
         [](ObjectGraph& g) {
             g.layouts[0].memberNames.push_back("tail");
             g.layouts[0].memberTypes.push_back(Primitive(PrimitiveType::Int32));
             RootOf(g).members.push_back(std::int32_t{1});
         }},
        {"member declared as another type",
         [](ObjectGraph& g) {
             g.layouts[0].memberTypes[1] = Primitive(PrimitiveType::Int64);
             RootOf(g).members[1] = std::int64_t{4};
         }},
        {"value of another type", [](ObjectGraph& g) { RootOf(g).members[1] = std::int64_t{4}; }},
        {"null string", [](ObjectGraph& g) { RootOf(g).members[0] = std::monostate{}; }},
        {"null enum", [](ObjectGraph& g) { RootOf(g).members[2] = std::monostate{}; }},
        {"string where the enum is",
         [](ObjectGraph& g) { RootOf(g).members[2] = RootOf(g).members[0]; }},
        {"enum of another underlying type",
         [](ObjectGraph& g) {
             g.layouts[1].memberTypes[0] = Primitive(PrimitiveType::Int32);
             for (Node& node : g.nodes) {
                 auto* object = std::get_if<ClassObject>(&node);
                 if (object != nullptr && object->layout == 1) {
                     object->members[0] = std::int32_t{1};
                 }
             }
         }},
        {"root is a string", [](ObjectGraph& g) { g.root = RootOf(g).members[0]; }},
    };
    for (const Mutation& mutation : mutations) {
        SCOPED_TRACE(mutation.what);
        ObjectGraph graph = good;
        mutation.apply(graph);
        EXPECT_THROW(UnpackGraph<Animal>(graph), FormatError);
    }
}

TEST(NrbfBindingTest, ReadByNameMissingMembersKeepTheirDefaultsAndLeftOverOnesAreSkipped) {
    const ObjectGraph good = PackGraph(Animal{"Rex", 4, Mood::Angry});
    const auto byName = [](const ObjectGraph& graph) {
        return GraphUnpacker(graph, Library, {}, {}, StoredMembers::ByName).Unpack<Animal>();
    };
    ObjectGraph leftOver = good;
    leftOver.layouts[0].memberNames.insert(leftOver.layouts[0].memberNames.begin(), "tail");
    leftOver.layouts[0].memberTypes.insert(leftOver.layouts[0].memberTypes.begin(), Primitive(PrimitiveType::Int32));
    RootOf(leftOver).members.insert(RootOf(leftOver).members.begin(), std::int32_t{1});
    ObjectGraph renamed = good;
    renamed.layouts[0].memberNames[1] = "arms";
    ObjectGraph retyped = good;
    retyped.layouts[0].memberTypes[1] = Primitive(PrimitiveType::Int64);
    RootOf(retyped).members[1] = std::int64_t{4};

    EXPECT_EQ(byName(good), (Animal{"Rex", 4, Mood::Angry}));
    EXPECT_EQ(byName(leftOver), (Animal{"Rex", 4, Mood::Angry}));
    EXPECT_EQ(byName(renamed), (Animal{"Rex", 0, Mood::Angry})) << "no stored legs";
    EXPECT_THROW(byName(retyped), FormatError) << "a member that is stored must still be of its type";
    EXPECT_THROW(UnpackGraph<Animal>(leftOver), FormatError) << "the default is an exact match";
}

TEST(NrbfBindingTest, UnpackRefusesCyclesAndBoundsWhatItBuilds) {
    // A two-link cycle: the stream format allows it, the shared_ptr binding cannot hold it.
    ObjectGraph cycle;
    cycle.layouts.push_back({"Zoo.Link", std::string(Library), {"next"},
                             {ClassType("Zoo.Link", std::string(Library))}});
    cycle.nodes.emplace_back(ClassObject{0, {NodeRef{1}}, false});
    cycle.nodes.emplace_back(ClassObject{0, {NodeRef{0}}, false});
    cycle.root = NodeRef{0};
    ReadLimits deep;
    deep.maxDepth = 1000;
    try {
        UnpackGraph<Link>(cycle, {}, deep);
        ADD_FAILURE() << "a cycle was unpacked";
    } catch (const FormatError& error) {
        EXPECT_NE(std::string(error.what()).find("cycle"), std::string::npos) << error.what();
    }

    Link chain;
    chain.next = std::make_shared<Link>();
    chain.next->next = std::make_shared<Link>();
    ReadLimits shallow;
    shallow.maxDepth = 2;
    EXPECT_NO_THROW(UnpackGraph<Link>(PackGraph(chain)));
    EXPECT_THROW(UnpackGraph<Link>(PackGraph(chain), {}, shallow), FormatError);

    // One stored animal held by value at many places is copied each time: the copies count.
    Everything herd;
    herd.herd.assign(100, Animal{"Ant", 6, Mood::Calm});
    ObjectGraph graph = PackGraph(herd);
    auto& items = NodeAt<ArrayObject>(graph, MemberOf(graph, "herd")).items;
    for (Value& item : items) {
        item = items[0];
    }
    // The reachable graph holds some 130 slots; the objects built from it hold over 400.
    ReadLimits few;
    few.maxValues = 250;
    EXPECT_NO_THROW(UnpackGraph<Everything>(graph));
    EXPECT_THROW(UnpackGraph<Everything>(graph, {}, few), FormatError);
    ReadLimits littleText;
    littleText.maxTextBytes = 100;
    EXPECT_THROW(UnpackGraph<Everything>(graph, {}, littleText), FormatError);
}

TEST(NrbfBindingTest, BinderMapsStoredTypesOrRefusesThem) {
    ObjectGraph old = PackGraph(Animal{"Rex", 4, Mood::Calm});
    for (ClassLayout& layout : old.layouts) {
        layout.library = "OldZoo";
        layout.typeName = "Old." + layout.typeName;
    }
    const TypeBinder renamed = [](const TypeIdentity& stored) -> std::optional<TypeIdentity> {
        if (stored.library != "OldZoo") {
            return std::nullopt;
        }
        return TypeIdentity{std::string(Library), stored.typeName.substr(4)};
    };
    EXPECT_THROW(UnpackGraph<Animal>(old), FormatError);
    EXPECT_EQ(UnpackGraph<Animal>(old, renamed), (Animal{"Rex", 4, Mood::Calm}));
    const TypeBinder refuseAll = [](const TypeIdentity&) { return std::optional<TypeIdentity>{}; };
    EXPECT_THROW(UnpackGraph<Animal>(PackGraph(Animal{}), refuseAll), FormatError);
}

} // namespace
} // namespace Engine::Serialization
