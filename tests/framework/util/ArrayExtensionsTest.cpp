#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <numeric>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Exceptions.h"
#include "engine/core/Random.h"
#include "framework/util/ArrayExtensions.h"

namespace {

using Korvo::ArrayExtensions;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::UnorderedElementsAreArray;

std::vector<int> Iota(int count) {
    std::vector<int> values(static_cast<std::size_t>(count));
    std::iota(values.begin(), values.end(), 0);
    return values;
}

template <class Error, class Action>
std::string MessageOf(Action action) {
    try {
        action();
    } catch (const Error& error) {
        return error.what();
    }
    return "(nothing thrown)";
}

TEST(ArrayExtensionsShuffleTest, RangesOfAtMostOneElementChangeNothingAndDrawNothing) {
    const std::pair<int, int> ranges[] = {{0, 0}, {3, 3}, {3, 4}, {5, 6}, {5, 2}, {9, 4}};
    for (auto [start, end] : ranges) {
        Engine::Random::InitState(7);
        const int firstDraw = Engine::Random::RandomRange(0, 1000);
        Engine::Random::InitState(7);
        std::vector<int> values = Iota(6);
        ArrayExtensions::ShuffleSubset(values, start, end);
        EXPECT_THAT(values, ElementsAreArray(Iota(6))) << start << ".." << end;
        EXPECT_EQ(Engine::Random::RandomRange(0, 1000), firstDraw) << start << ".." << end;
    }
}

TEST(ArrayExtensionsShuffleTest, OnlyElementsInsideTheRangeMove) {
    for (std::uint32_t seed = 0; seed < 200; ++seed) {
        Engine::Random::InitState(seed);
        std::vector<int> values = Iota(10);
        ArrayExtensions::ShuffleSubset(values, 2, 6);
        EXPECT_THAT(std::span(values).first(2), ElementsAre(0, 1));
        EXPECT_THAT(std::span(values).subspan(2, 4), UnorderedElementsAreArray({2, 3, 4, 5}));
        EXPECT_THAT(std::span(values).subspan(6), ElementsAre(6, 7, 8, 9));
    }
}

// Steps of the shuffle written out for the range 1..4 of a five-element array: the first
// draw over positions 1..3 picks the element that goes to position 3, the second draw over
// 1..2 the one that goes to position 2.
TEST(ArrayExtensionsShuffleTest, FollowsTheDrawsFromTheBackOfTheRange) {
    for (std::uint32_t seed = 0; seed < 50; ++seed) {
        Engine::Random::InitState(seed);
        const int first = Engine::Random::RandomRange(1, 4);
        const int second = Engine::Random::RandomRange(1, 3);
        const int next = Engine::Random::RandomRange(0, 1000);

        std::vector<char> expected = {'a', 'b', 'c', 'd', 'e'};
        std::swap(expected[static_cast<std::size_t>(first)], expected[3]);
        std::swap(expected[static_cast<std::size_t>(second)], expected[2]);

        Engine::Random::InitState(seed);
        std::vector<char> values = {'a', 'b', 'c', 'd', 'e'};
        ArrayExtensions::ShuffleSubset(values, 1, 4);
        EXPECT_EQ(values, expected) << "seed " << seed;
        EXPECT_EQ(Engine::Random::RandomRange(0, 1000), next) << "two draws, seed " << seed;
    }
}

TEST(ArrayExtensionsShuffleTest, EveryOrderOfThreeElementsIsAboutEquallyLikely) {
    Engine::Random::InitState(12345);
    std::map<std::vector<int>, int> counts;
    constexpr int Shuffles = 6000;
    for (int i = 0; i < Shuffles; ++i) {
        std::vector<int> values = {0, 1, 2};
        ArrayExtensions::Shuffle(values);
        ++counts[values];
    }
    ASSERT_EQ(counts.size(), 6u);
    for (const auto& [order, count] : counts) {
        EXPECT_THAT(order, UnorderedElementsAreArray({0, 1, 2}));
        EXPECT_GT(count, Shuffles / 6 * 8 / 10);
        EXPECT_LT(count, Shuffles / 6 * 12 / 10);
    }
}

TEST(ArrayExtensionsShuffleTest, ShufflesVectorsArraysAndSpansInPlace) {
    Engine::Random::InitState(3);
    std::vector<int> list = Iota(20);
    ArrayExtensions::Shuffle(list);
    EXPECT_THAT(list, UnorderedElementsAreArray(Iota(20)));
    EXPECT_NE(list, Iota(20));

    std::array<int, 20> array{};
    std::iota(array.begin(), array.end(), 0);
    ArrayExtensions::Shuffle(array);
    EXPECT_THAT(array, UnorderedElementsAreArray(Iota(20)));
    EXPECT_NE(std::vector<int>(array.begin(), array.end()), Iota(20));

    std::vector<int> backing = Iota(20);
    ArrayExtensions::ShuffleBetweenIndexes(std::span(backing).subspan(5, 10), 0, 10);
    EXPECT_THAT(std::span(backing).first(5), ElementsAre(0, 1, 2, 3, 4));
    EXPECT_THAT(std::span(backing).subspan(5, 10), UnorderedElementsAreArray({5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
    EXPECT_THAT(std::span(backing).subspan(15), ElementsAre(15, 16, 17, 18, 19));
}

TEST(ArrayExtensionsShuffleTest, RangeReachingOutsideTheContainerIsAnArgumentError) {
    std::vector<int> values = Iota(4);
    EXPECT_THROW(ArrayExtensions::ShuffleSubset(values, -1, 3), Engine::ArgumentError);
    EXPECT_THROW(ArrayExtensions::ShuffleSubset(values, 1, 5), Engine::ArgumentError);
    EXPECT_THAT(values, ElementsAre(0, 1, 2, 3));
}

TEST(ArrayExtensionsFillTest, AscendingAndDescendingFills) {
    std::vector<int> values(4, 99);
    ArrayExtensions::AscendingFill(values, -1);
    EXPECT_THAT(values, ElementsAre(-1, 0, 1, 2));
    ArrayExtensions::DescendingFill(values, 10);
    EXPECT_THAT(values, ElementsAre(10, 9, 8, 7));
    int array[3] = {};
    ArrayExtensions::AscendingFill(array, 5);
    EXPECT_THAT(array, ElementsAre(5, 6, 7));
}

TEST(ArrayExtensionsFillTest, NullDestinationsAreNamed) {
    std::vector<int>* none = nullptr;
    const std::vector<int> pattern = {1};
    EXPECT_EQ(MessageOf<Engine::ArgumentNullError>([&] { ArrayExtensions::AscendingFill(none, 0); }),
              "destinationArray is null");
    EXPECT_EQ(MessageOf<Engine::ArgumentNullError>([&] { ArrayExtensions::DescendingFill(none, 0); }),
              "destinationArray is null");
    EXPECT_EQ(MessageOf<Engine::ArgumentNullError>([&] { ArrayExtensions::Fill(none, pattern); }),
              "destinationArray is null");
}

TEST(ArrayExtensionsFillTest, RepeatsThePatternAndCutsTheLastRepeat) {
    struct Case {
        std::size_t length;
        std::vector<int> pattern;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {5, {1, 2}, {1, 2, 1, 2, 1}},
        {4, {1, 2}, {1, 2, 1, 2}},
        {9, {1, 2}, {1, 2, 1, 2, 1, 2, 1, 2, 1}},
        {7, {1, 2, 3}, {1, 2, 3, 1, 2, 3, 1}},
        {3, {7, 8, 9}, {7, 8, 9}},
        {6, {4}, {4, 4, 4, 4, 4, 4}},
        {2, {}, {0, 0}},
        {0, {}, {}},
    };
    for (const Case& c : cases) {
        std::vector<int> destination(c.length);
        ArrayExtensions::Fill(destination, c.pattern);
        EXPECT_EQ(destination, c.expected) << "length " << c.length << ", pattern of " << c.pattern.size();
    }

    std::vector<std::string> words(5);
    ArrayExtensions::Fill(&words, std::array<std::string, 2>{"x", "y"});
    EXPECT_THAT(words, ElementsAre("x", "y", "x", "y", "x"));
}

TEST(ArrayExtensionsFillTest, PatternLongerThanTheDestinationIsAnArgumentError) {
    std::vector<int> destination = {5, 5};
    EXPECT_EQ(MessageOf<Engine::ArgumentError>([&] { ArrayExtensions::Fill(destination, std::vector<int>{1, 2, 3}); }),
              "Length of value array must not be more than length of destination");
    EXPECT_THAT(destination, ElementsAre(5, 5));
}

TEST(ArrayExtensionsQueryTest, ContainsAndContainsRange) {
    const std::vector<int> values = {3, 1, 4, 1, 5};
    EXPECT_TRUE(ArrayExtensions::Contains(values, 4));
    EXPECT_FALSE(ArrayExtensions::Contains(values, 2));
    EXPECT_FALSE(ArrayExtensions::Contains(std::vector<int>{}, 0));
    EXPECT_TRUE(ArrayExtensions::ContainsRange(values, std::vector<int>{5, 3, 1}));
    EXPECT_FALSE(ArrayExtensions::ContainsRange(values, std::vector<int>{5, 2}));
    EXPECT_TRUE(ArrayExtensions::ContainsRange(values, std::vector<int>{}));
}

TEST(ArrayExtensionsQueryTest, RemoveRangeRemovesOneOccurrencePerItem) {
    const std::vector<int> values = {1, 2, 3, 2, 4, 2};
    EXPECT_THAT(ArrayExtensions::RemoveRange(values, std::vector<int>{2}), ElementsAre(1, 3, 2, 4, 2));
    EXPECT_THAT(ArrayExtensions::RemoveRange(values, std::vector<int>{2, 5, 2, 4}), ElementsAre(1, 3, 2));
    EXPECT_THAT(ArrayExtensions::RemoveRange(values, std::vector<int>{}), ElementsAreArray(values));
    EXPECT_THAT(values, ElementsAre(1, 2, 3, 2, 4, 2));
}

TEST(ArrayExtensionsQueryTest, ContainsNullEntryFindsDefaultElements) {
    int a = 1;
    int b = 2;
    EXPECT_FALSE(ArrayExtensions::ContainsNullEntry(std::vector<int*>{&a, &b}));
    EXPECT_TRUE(ArrayExtensions::ContainsNullEntry(std::vector<int*>{&a, nullptr, &b}));
    EXPECT_TRUE(ArrayExtensions::ContainsNullEntry(std::vector<std::shared_ptr<int>>{std::make_shared<int>(1), {}}));
    EXPECT_TRUE(ArrayExtensions::ContainsNullEntry(std::vector<std::string>{"a", ""}));
    EXPECT_FALSE(ArrayExtensions::ContainsNullEntry(std::vector<std::string>{}));
    const std::vector<int> ints = {4, 0};
    EXPECT_TRUE(ArrayExtensions::ContainsNullEntry(&ints));
}

TEST(ArrayExtensionsQueryTest, ContainsDuplicates) {
    const std::pair<std::vector<int>, bool> cases[] = {
        {{}, false}, {{1}, false}, {{1, 2, 3}, false}, {{1, 2, 1}, true}, {{5, 5}, true}, {{1, 2, 3, 4, 3}, true},
    };
    for (const auto& [values, expected] : cases) {
        EXPECT_EQ(ArrayExtensions::ContainsDuplicates(values), expected) << testing::PrintToString(values);
        EXPECT_EQ(ArrayExtensions::ContainsDuplicates(&values), expected) << testing::PrintToString(values);
    }
}

TEST(ArrayExtensionsQueryTest, NullContainersAreNamed) {
    const std::vector<int>* none = nullptr;
    EXPECT_EQ(MessageOf<Engine::ArgumentNullError>([&] { ArrayExtensions::ContainsNullEntry(none); }),
              "container is null");
    EXPECT_EQ(MessageOf<Engine::ArgumentNullError>([&] { ArrayExtensions::ContainsDuplicates(none); }),
              "container is null");
    EXPECT_EQ(MessageOf<Engine::ArgumentNullError>([&] { ArrayExtensions::GetRandom(none); }), "container is null");
}

TEST(ArrayExtensionsQueryTest, GetRandomReturnsTheElementAtTheDrawnIndex) {
    const std::vector<char> values = {'a', 'b', 'c', 'd', 'e'};
    std::vector<char> seen;
    for (std::uint32_t seed = 0; seed < 100; ++seed) {
        Engine::Random::InitState(seed);
        const int index = Engine::Random::RandomRange(0, 5);
        Engine::Random::InitState(seed);
        const char drawn = ArrayExtensions::GetRandom(values);
        EXPECT_EQ(drawn, values[static_cast<std::size_t>(index)]);
        Engine::Random::InitState(seed);
        EXPECT_EQ(&ArrayExtensions::GetRandom(&values), &values[static_cast<std::size_t>(index)]);
        seen.push_back(drawn);
    }
    std::sort(seen.begin(), seen.end());
    seen.erase(std::unique(seen.begin(), seen.end()), seen.end());
    EXPECT_THAT(seen, ElementsAreArray(values));
}

TEST(ArrayExtensionsQueryTest, GetRandomOfAnEmptyContainerIsAnArgumentError) {
    EXPECT_THROW(ArrayExtensions::GetRandom(std::vector<int>{}), Engine::ArgumentError);
}

} // namespace
