#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <unordered_set>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector2Int.h"
#include "engine/core/Vector3.h"
#include "framework/util/SerialisableQuaternion.h"
#include "framework/util/SerialisableVector2.h"
#include "framework/util/SerialisableVector2Int.h"
#include "framework/util/SerialisableVector3.h"

namespace Korvo {
namespace {

TEST(SerialisableValuesTest, TextFormsUseTheShortestRoundTripDigits) {
    struct Case {
        std::string text;
        const char* expected;
    };
    const Case cases[] = {
        {SerialisableVector2(1.5f, -2.0f).ToString(), "1.5, -2"},
        {SerialisableVector2(0.1f, 0.0f).ToString(), "0.1, 0"},
        {SerialisableVector3(1, 2, 3).ToString(), "1, 2, 3"},
        {SerialisableVector3(-0.25f, 1e20f, 123456.7f).ToString(), "-0.25, 1e+20, 123456.7"},
        {SerialisableQuaternion(Engine::Quaternion::Identity()).ToString(), "0, 0, 0, 1"},
        {SerialisableQuaternion(0.5f, -0.5f, 0.5f, -0.5f).ToString(), "0.5, -0.5, 0.5, -0.5"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.text, c.expected);
    }
}

TEST(SerialisableValuesTest, TextFormReadsBackAsTheSameFloats) {
    const SerialisableVector3 v(1.0f / 3.0f, 2.0f / 7.0f, std::numeric_limits<float>::min());
    std::istringstream text(v.ToString());
    for (const float component : {v.x, v.y, v.z}) {
        std::string part;
        std::getline(text, part, ',');
        EXPECT_EQ(std::strtof(part.c_str(), nullptr), component) << part;
    }
}

Engine::Vector3 Twice(Engine::Vector3 v) { return v * 2.0f; }

TEST(SerialisableValuesTest, ConvertImplicitlyToAndFromTheEngineTypes) {
    const SerialisableVector2 v2 = Engine::Vector2{1.5f, -3};
    const Engine::Vector2 back2 = v2;
    EXPECT_TRUE((back2 == Engine::Vector2{1.5f, -3}));

    const SerialisableVector3 v3 = Twice(SerialisableVector3(1, 2, 3));
    EXPECT_EQ(v3.x, 2);
    EXPECT_EQ(v3.y, 4);
    EXPECT_EQ(v3.z, 6);

    const Engine::Quaternion rotation = Engine::Quaternion::Euler(10, 20, 30);
    const SerialisableQuaternion stored = rotation;
    EXPECT_TRUE(static_cast<Engine::Quaternion>(stored) == rotation);

    const SerialisableVector2Int cell = Engine::Vector2Int{4, -7};
    const Engine::Vector2Int backCell = cell;
    EXPECT_EQ(backCell.x, 4);
    EXPECT_EQ(backCell.y, -7);
}

TEST(SerialisableValuesTest, Vector2IntComparesComponentsAndHashesTheirSum) {
    EXPECT_EQ(SerialisableVector2Int(1, 2), SerialisableVector2Int(1, 2));
    EXPECT_NE(SerialisableVector2Int(1, 2), SerialisableVector2Int(2, 1));
    EXPECT_NE(SerialisableVector2Int(1, 2), SerialisableVector2Int(1, 3));

    const std::hash<SerialisableVector2Int> hash;
    const std::hash<std::int32_t> intHash;
    EXPECT_EQ(hash({1, 2}), intHash(3));
    EXPECT_EQ(hash({-5, 8}), intHash(3));
    // The sum wraps instead of overflowing.
    const std::int32_t max = std::numeric_limits<std::int32_t>::max();
    EXPECT_EQ(hash({max, 1}), intHash(std::numeric_limits<std::int32_t>::min()));

    const std::unordered_set<SerialisableVector2Int> cells = {{1, 2}, {2, 1}, {1, 2}};
    EXPECT_EQ(cells.size(), 2u);
}

TEST(SerialisableValuesTest, EngineVector2IntArithmetic) {
    const Engine::Vector2Int a{3, -4};
    const Engine::Vector2Int b{10, 6};
    EXPECT_TRUE((a + b == Engine::Vector2Int{13, 2}));
    EXPECT_TRUE((b - a == Engine::Vector2Int{7, 10}));
    EXPECT_FALSE(a == b);
}

} // namespace
} // namespace Korvo
