#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Exceptions.h"
#include "engine/reflect/FieldError.h"
#include "engine/reflect/FieldReader.h"
#include "engine/reflect/JsonValue.h"
#include "engine/reflect/TypeRegistry.h"

namespace {

using Engine::FieldReader;
using Engine::JsonValue;
using Engine::TypeRegistry;
using testing::ElementsAre;
using testing::HasSubstr;

namespace Sample {

enum class Mood : std::int32_t { Calm = 0, Cross = 1, Sleepy = 7 };
enum class Shade : std::uint8_t { Light = 0, Dark = 200 };

// Read through a converter: a JSON string that must start with "#".
struct Tag {
    std::string text;
};

struct Point {
    std::int32_t x = 0;
    std::int32_t y = 0;
};

struct Unregistered {
    int value = 0;
};

struct Record {
    bool flag = false;
    std::int32_t count = 0;
    std::int64_t big = 0;
    float ratio = 0.0f;
    std::string label;
    Mood mood = Mood::Calm;
    Shade shade = Shade::Light;
    Tag tag;
    Point origin;
    std::vector<Point> points;
    std::vector<std::int32_t> numbers;
    std::vector<std::vector<std::string>> grid;
    Unregistered stray;
};

class Base {
public:
    virtual ~Base() = default;
    std::string title;
};

// A second base placed first, so that the Base part does not start where the object does.
class Padding {
public:
    virtual ~Padding() = default;
    std::int64_t padding[4] = {1, 2, 3, 4};
};

class Derived : public Padding, public Base {
public:
    std::int32_t level = 0;
};

} // namespace Sample

void ReadTag(FieldReader& reader, const JsonValue& json, Sample::Tag& tag) {
    std::string text;
    reader.Read(json, text);
    if (text.empty() || text[0] != '#') {
        reader.Fail("a tag starts with #");
    }
    tag.text = text.substr(1);
}

class FieldReaderTest : public testing::Test {
protected:
    FieldReaderTest() {
        registry.RegisterConverter<Sample::Tag>(&ReadTag);
        registry.Register<Sample::Point>("Sample.Point").Field("x", &Sample::Point::x).Field("y", &Sample::Point::y);
        registry.Register<Sample::Record>("Sample.Record")
            .Field("flag", &Sample::Record::flag)
            .Field("count", &Sample::Record::count)
            .Field("big", &Sample::Record::big)
            .Field("ratio", &Sample::Record::ratio)
            .Field("label", &Sample::Record::label)
            .Field("mood", &Sample::Record::mood)
            .Field("shade", &Sample::Record::shade)
            .Field("tag", &Sample::Record::tag)
            .Field("origin", &Sample::Record::origin)
            .Field("points", &Sample::Record::points)
            .Field("numbers", &Sample::Record::numbers)
            .Field("grid", &Sample::Record::grid)
            .Field("stray", &Sample::Record::stray);
        registry.Register<Sample::Base>("Sample.Base").Field("title", &Sample::Base::title);
        registry.Register<Sample::Derived, Sample::Base>("Sample.Derived").Field("level", &Sample::Derived::level);
    }

    void Read(const std::string& text, Sample::Record& record) {
        FieldReader reader(registry, "sample.json");
        reader.ReadFields(*registry.Find<Sample::Record>(), JsonValue::parse(text), &record);
    }

    TypeRegistry registry;
};

TEST_F(FieldReaderTest, ReadsEveryKindOfField) {
    Sample::Record record;
    Read(R"({"flag": true, "count": -2147483648, "big": 9007199254740993, "ratio": 0.25, "label": "Zürich",
             "mood": 7, "shade": 200, "tag": "#blue", "origin": {"x": 3, "y": -4},
             "points": [{"x": 1}, {"y": 2}], "numbers": [5, 6, 7], "grid": [["a"], [], ["b", "c"]]})",
         record);

    EXPECT_TRUE(record.flag);
    EXPECT_EQ(record.count, INT32_MIN);
    EXPECT_EQ(record.big, 9007199254740993); // beyond a double's exact integers
    EXPECT_EQ(record.ratio, 0.25f);
    EXPECT_EQ(record.label, "Zürich");
    EXPECT_EQ(record.mood, Sample::Mood::Sleepy);
    EXPECT_EQ(record.shade, Sample::Shade::Dark);
    EXPECT_EQ(record.tag.text, "blue");
    EXPECT_EQ(record.origin.x, 3);
    EXPECT_EQ(record.origin.y, -4);
    ASSERT_EQ(record.points.size(), 2u);
    EXPECT_EQ(record.points[0].x, 1);
    EXPECT_EQ(record.points[0].y, 0);
    EXPECT_EQ(record.points[1].x, 0);
    EXPECT_EQ(record.points[1].y, 2);
    EXPECT_THAT(record.numbers, ElementsAre(5, 6, 7));
    EXPECT_EQ(record.grid, (std::vector<std::vector<std::string>>{{"a"}, {}, {"b", "c"}}));
}

TEST_F(FieldReaderTest, FieldsTheDataDoesNotMentionKeepTheirValues) {
    Sample::Record record;
    record.label = "kept";
    record.count = 9;
    record.numbers = {1, 2};
    record.origin.y = 8;

    Read(R"({"count": 4, "origin": {"x": 1}})", record);

    EXPECT_EQ(record.count, 4);
    EXPECT_EQ(record.label, "kept");
    EXPECT_THAT(record.numbers, ElementsAre(1, 2));
    EXPECT_EQ(record.origin.x, 1);
    EXPECT_EQ(record.origin.y, 8);
}

TEST_F(FieldReaderTest, ALaterElementReplacesAWholeList) {
    Sample::Record record;
    record.numbers = {1, 2, 3, 4};
    Read(R"({"numbers": [9]})", record);
    EXPECT_THAT(record.numbers, ElementsAre(9));
}

struct FaultCase {
    const char* json;
    const char* field;
    const char* problem;
};

void PrintTo(const FaultCase& c, std::ostream* out) { *out << c.json; }

class FieldFaultTest : public FieldReaderTest, public testing::WithParamInterface<FaultCase> {};

TEST_P(FieldFaultTest, NamesTheFileTheValueAndTheProblem) {
    const FaultCase& c = GetParam();
    Sample::Record record;
    try {
        Read(c.json, record);
        FAIL() << "no error";
    } catch (const Engine::FieldError& error) {
        EXPECT_EQ(error.File(), "sample.json");
        EXPECT_EQ(error.Field(), c.field);
        EXPECT_EQ(error.Problem(), c.problem);
        const std::string field = c.field;
        EXPECT_EQ(error.what(), "sample.json: " + (field.empty() ? "" : field + ": ") + c.problem);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, FieldFaultTest,
    testing::Values(
        FaultCase{R"({"cuont": 1})", "cuont", "unknown field of Sample.Record"},
        FaultCase{R"({"points": [{"x": 1}, {"x": 2, "z": 3}]})", "points[1].z", "unknown field of Sample.Point"},
        FaultCase{R"({"count": "5"})", "count", "expected an integer, found a string"},
        FaultCase{R"({"count": 1.5})", "count", "expected an integer, found a number with a fraction or exponent"},
        FaultCase{R"({"count": 2147483648})", "count", "2147483648 is outside the range -2147483648 to 2147483647"},
        FaultCase{R"({"count": -2147483649})", "count", "-2147483649 is outside the range -2147483648 to 2147483647"},
        FaultCase{R"({"big": 9223372036854775808})", "big",
                  "9223372036854775808 is outside the range -9223372036854775808 to 9223372036854775807"},
        FaultCase{R"({"shade": 256})", "shade", "256 is outside the range 0 to 255"},
        FaultCase{R"({"shade": -1})", "shade", "-1 is outside the range 0 to 255"},
        FaultCase{R"({"mood": "Cross"})", "mood", "expected an integer, found a string"},
        FaultCase{R"({"flag": 1})", "flag", "expected a boolean, found an integer"},
        FaultCase{R"({"ratio": "0.5"})", "ratio", "expected a number, found a string"},
        FaultCase{R"({"ratio": 1e39})", "ratio", "1e+39 is out of the range of a float"},
        FaultCase{R"({"label": null})", "label", "expected a string, found null"},
        FaultCase{R"({"numbers": 3})", "numbers", "expected an array, found an integer"},
        FaultCase{R"({"numbers": [1, "2"]})", "numbers[1]", "expected an integer, found a string"},
        FaultCase{R"({"grid": [["a"], ["b", 2]]})", "grid[1][1]", "expected a string, found an integer"},
        FaultCase{R"({"origin": [1, 2]})", "origin", "expected an object of the fields of Sample.Point, found an array"},
        FaultCase{R"({"tag": "plain"})", "tag", "a tag starts with #"},
        FaultCase{R"({"tag": 5})", "tag", "expected a string, found an integer"},
        FaultCase{R"([1])", "", "expected an object of the fields of Sample.Record, found an array"}));

TEST_F(FieldReaderTest, AFieldOfATypeWithNeitherConverterNorRegistrationIsAnError) {
    Sample::Record record;
    try {
        Read(R"({"stray": {"value": 1}})", record);
        FAIL() << "no error";
    } catch (const Engine::FieldError& error) {
        EXPECT_EQ(error.Field(), "stray");
        EXPECT_THAT(error.Problem(), HasSubstr("has no converter and is not registered"));
    }
}

TEST_F(FieldReaderTest, CreateFillsTheFieldsOfTheTypeAndOfItsBases) {
    FieldReader reader(registry, "derived.json");
    const Engine::TypeInfo& derived = *registry.Find<Sample::Derived>();

    std::unique_ptr<Sample::Base> created =
        derived.Create<Sample::Base>(reader, JsonValue::parse(R"({"level": 3, "title": "Deep"})"));

    ASSERT_NE(created, nullptr);
    auto& object = dynamic_cast<Sample::Derived&>(*created);
    EXPECT_EQ(object.level, 3);
    EXPECT_EQ(object.title, "Deep");
    EXPECT_EQ(object.padding[3], 4); // the base's field went to the base's part, not over the padding
}

TEST_F(FieldReaderTest, CreateGivesNullForAnUnrelatedViewAndDestroysTheInstanceOnAFault) {
    FieldReader reader(registry, "derived.json");
    const Engine::TypeInfo& base = *registry.Find<Sample::Base>();

    EXPECT_EQ(base.Create<Sample::Padding>(reader, JsonValue::parse("{}")), nullptr);
    // The sanitizer build reports a leak if the half-read instance is not destroyed.
    EXPECT_THROW(base.Create<Sample::Base>(reader, JsonValue::parse(R"({"level": 3})")), Engine::FieldError);
}

TEST_F(FieldReaderTest, FieldsAreListedInRegistrationOrderAndFoundOnBases) {
    const Engine::TypeInfo& derived = *registry.Find<Sample::Derived>();
    std::vector<std::string> names;
    for (const Engine::SerialisedField& field : registry.Find<Sample::Point>()->Fields()) {
        names.push_back(field.name);
    }

    EXPECT_THAT(names, ElementsAre("x", "y"));
    ASSERT_EQ(derived.Fields().size(), 1u);
    EXPECT_EQ(derived.FindField("title"), &registry.Find<Sample::Base>()->Fields().front());
    EXPECT_EQ(derived.FindField("nothing"), nullptr);
}

TEST_F(FieldReaderTest, ARepeatedFieldNameOrConverterIsAnInvalidOperation) {
    struct Other : Sample::Derived {};
    auto builder = registry.Register<Other, Sample::Derived>("Sample.Other");

    EXPECT_THROW(builder.Field("level", &Other::level), Engine::InvalidOperationError);
    EXPECT_THROW(builder.Field("title", &Other::title), Engine::InvalidOperationError);
    EXPECT_THROW(registry.RegisterConverter<Sample::Tag>(&ReadTag), Engine::InvalidOperationError);
    EXPECT_TRUE(registry.Find<Other>()->Fields().empty());
}

} // namespace
