#pragma once
// FuzzRecord: the described type fuzz_unpack reads, shaped like the save data and holding a
// field of every kind the binding supports. The seed corpus in corpus/unpack holds streams of it.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/serialization/DateTime.h"
#include "engine/serialization/TimeSpan.h"
#include "engine/serialization/TypeIdentity.h"

namespace FuzzTypes {

enum class Category : std::int32_t { Capitals = 0, Flags = 1, Landmarks = 2 };
constexpr std::string_view DescribeEnum(Category) { return "GameModes.Category"; }

struct Comparer {
    static constexpr std::string_view TypeName =
        "System.Collections.Generic.GenericEqualityComparer`1[[System.String, mscorlib, "
        "Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089]]";
    static constexpr std::string_view LibraryName = Engine::Serialization::SystemLibrary;

    template <class Visitor, class Self>
    static void Describe(Visitor&, Self&) {}
};

struct Tally {
    static constexpr std::string_view TypeName = "Tally";
    std::int32_t correct = 0;
    std::int32_t wrong = 0;
    std::int32_t best = 0;
    Category category = Category::Capitals;
    std::shared_ptr<Tally> previous;

    template <class Visitor, class Self>
    static void Describe(Visitor& visitor, Self& value) {
        visitor("correct", value.correct);
        visitor("wrong", value.wrong);
        visitor("best", value.best);
        visitor("category", value.category);
        visitor("previous", value.previous);
    }
};

struct TallyTable {
    static constexpr std::string_view TypeName = "TallyTable";
    std::vector<std::string> keys;
    std::vector<std::shared_ptr<Tally>> values;
    Comparer comparer;

    template <class Visitor, class Self>
    static void Describe(Visitor& visitor, Self& value) {
        visitor("keys", value.keys);
        visitor("values", value.values);
        visitor("comparer", value.comparer);
    }
};

struct FuzzRecord {
    static constexpr std::string_view TypeName = "SaveRecord";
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
    std::string name;
    std::optional<std::string> nickname;
    Category category = Category::Capitals;
    TallyTable tallies;
    std::vector<Tally> history;
    std::vector<std::int32_t> numbers;
    std::vector<bool> flags;
    std::vector<double> measures;
    std::vector<std::optional<std::string>> words;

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
        visitor("name", value.name);
        visitor("nickname", value.nickname);
        visitor("category", value.category);
        visitor("tallies", value.tallies);
        visitor("history", value.history);
        visitor("numbers", value.numbers);
        visitor("flags", value.flags);
        visitor("measures", value.measures);
        visitor("words", value.words);
    }
};

} // namespace FuzzTypes
