#include <map>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Random.h"

namespace {

using Engine::Random;

struct RangeCase {
    int min;
    int max;
    int lowest;  // the smallest value the range gives
    int highest; // the largest
};

void PrintTo(const RangeCase& range, std::ostream* out) {
    *out << "RandomRange(" << range.min << ", " << range.max << ")";
}

class RandomRangeTest : public testing::TestWithParam<RangeCase> {};

TEST_P(RandomRangeTest, EveryDrawIsInTheRangeAndEveryValueOfItComesUp) {
    const RangeCase& range = GetParam();
    Random::InitState(12345);

    std::map<int, int> seen;
    for (int i = 0; i < 4000; ++i) {
        ++seen[Random::RandomRange(range.min, range.max)];
    }

    EXPECT_EQ(seen.begin()->first, range.lowest);
    EXPECT_EQ(seen.rbegin()->first, range.highest);
    EXPECT_EQ(static_cast<int>(seen.size()), range.highest - range.lowest + 1) << "a value never came up";
}

INSTANTIATE_TEST_SUITE_P(Ranges, RandomRangeTest,
                         testing::Values(RangeCase{0, 2, 0, 1}, RangeCase{0, 1, 0, 0}, RangeCase{-3, 3, -3, 2},
                                         RangeCase{5, 6, 5, 5}, RangeCase{-10, -7, -10, -8},
                                         RangeCase{10, 0, 1, 10}, // reversed bounds: (max, min]
                                         RangeCase{0, 20, 0, 19}));

TEST(RandomTest, EqualBoundsGiveThatBound) {
    for (int bound : {-5, 0, 7}) {
        EXPECT_EQ(Random::RandomRange(bound, bound), bound);
    }
}

TEST(RandomTest, InitStateRepeatsTheSequence) {
    auto draw = [] {
        std::vector<int> values;
        for (int i = 0; i < 50; ++i) {
            values.push_back(Random::RandomRange(0, 1000));
        }
        return values;
    };

    Random::InitState(7);
    const std::vector<int> first = draw();
    Random::InitState(7);
    const std::vector<int> again = draw();
    Random::InitState(8);
    const std::vector<int> other = draw();

    EXPECT_EQ(first, again);
    EXPECT_NE(first, other);
}

TEST(RandomTest, FloatDrawsStayWithinTheirBoundsInEitherOrder) {
    Random::InitState(99);
    for (int i = 0; i < 2000; ++i) {
        const float value = Random::Range(-2.0f, 3.0f);
        ASSERT_GE(value, -2.0f);
        ASSERT_LE(value, 3.0f);
        const float unit = Random::Value();
        ASSERT_GE(unit, 0.0f);
        ASSERT_LE(unit, 1.0f);
        const float reversed = Random::Range(3.0f, -2.0f);
        ASSERT_GE(reversed, -2.0f);
        ASSERT_LE(reversed, 3.0f);
    }
}

} // namespace
