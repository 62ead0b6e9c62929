#include <array>
#include <cmath>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "framework/util/Easings.h"

namespace {

using Korvo::Easings;
using F = Easings::Functions;

struct EasingRow {
    F function;
    // The values at p = 0, 0.25, 0.5, 0.75 and 1.
    std::array<double, 5> values;
};

// Worked out in double precision from each curve written in closed form (for example
// 1 - (1 - p)^4 for the quartic ease-out), rounded to nine digits.
const EasingRow EasingTable[] = {
    {F::Linear, {0, 0.25, 0.5, 0.75, 1}},
    {F::QuadraticEaseIn, {0, 0.0625, 0.25, 0.5625, 1}},
    {F::QuadraticEaseOut, {0, 0.4375, 0.75, 0.9375, 1}},
    {F::QuadraticEaseInOut, {0, 0.125, 0.5, 0.875, 1}},
    {F::CubicEaseIn, {0, 0.015625, 0.125, 0.421875, 1}},
    {F::CubicEaseOut, {0, 0.578125, 0.875, 0.984375, 1}},
    {F::CubicEaseInOut, {0, 0.0625, 0.5, 0.9375, 1}},
    {F::QuarticEaseIn, {0, 0.00390625, 0.0625, 0.31640625, 1}},
    {F::QuarticEaseOut, {0, 0.68359375, 0.9375, 0.99609375, 1}},
    {F::QuarticEaseInOut, {0, 0.03125, 0.5, 0.96875, 1}},
    {F::QuinticEaseIn, {0, 0.0009765625, 0.03125, 0.237304688, 1}},
    {F::QuinticEaseOut, {0, 0.762695312, 0.96875, 0.999023438, 1}},
    {F::QuinticEaseInOut, {0, 0.015625, 0.5, 0.984375, 1}},
    {F::SineEaseIn, {0, 0.0761204717, 0.292893234, 0.617316598, 1}},
    {F::SineEaseOut, {0, 0.382683442, 0.707106797, 0.923879545, 1}},
    {F::SineEaseInOut, {0, 0.146446617, 0.500000022, 0.853553414, 1}},
    {F::CircularEaseIn, {0, 0.0317541634, 0.133974596, 0.338562172, 1}},
    {F::CircularEaseOut, {0, 0.661437828, 0.866025404, 0.968245837, 1}},
    {F::CircularEaseInOut, {0, 0.0669872981, 0.5, 0.933012702, 1}},
    {F::ExponentialEaseIn, {0, 0.00552427173, 0.03125, 0.176776695, 1}},
    {F::ExponentialEaseOut, {0, 0.823223305, 0.96875, 0.994475728, 1}},
    {F::ExponentialEaseInOut, {0, 0.015625, 0.5, 0.984375, 1}},
    {F::ElasticEaseIn, {0, -0.00510376128, -0.0220970932, 0.0676494429, 1}},
    {F::ElasticEaseOut, {0, 0.932350371, 1.02209707, 1.00510376, 1}},
    {F::ElasticEaseInOut, {0, -0.0110485466, 0.5, 1.01104853, 1}},
    {F::BackEaseIn, {0, -0.161151699, -0.375, -0.108455051, 1}},
    {F::BackEaseOut, {0, 1.10845505, 1.375, 1.1611517, 1}},
    {F::BackEaseInOut, {0, -0.1875, 0.499999956, 1.1875, 1}},
    {F::BounceEaseIn, {0, 0.0411357341, 0.28125, 0.52734375, 1}},
    {F::BounceEaseOut, {0, 0.47265625, 0.71875, 0.958864266, 1}},
    {F::BounceEaseInOut, {0, 0.140625, 0.5, 0.859375, 1}},
};

TEST(EasingsTest, EveryFunctionMatchesItsCurveAtQuarterSteps) {
    constexpr std::array<float, 5> inputs = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f};
    ASSERT_EQ(std::size(EasingTable), 31u);
    for (std::size_t row = 0; row < std::size(EasingTable); ++row) {
        const EasingRow& expected = EasingTable[row];
        EXPECT_EQ(static_cast<int>(expected.function), static_cast<int>(row));
        for (std::size_t i = 0; i < inputs.size(); ++i) {
            EXPECT_NEAR(Easings::Interpolate(inputs[i], expected.function), expected.values[i], 2e-6)
                << "function " << row << " at p = " << inputs[i];
        }
    }
}

TEST(EasingsTest, BounceEaseOutFollowsEachOfItsFourArcs) {
    // One point on each arc: 121p^2/16, then the arcs ending at 8/11, 0.9 and 1.
    const std::pair<float, double> samples[] = {{0.2f, 0.3025}, {0.5f, 0.71875}, {0.85f, 0.925955679}, {0.95f, 0.973}};
    for (auto [p, expected] : samples) {
        EXPECT_NEAR(Easings::Interpolate(p, F::BounceEaseOut), expected, 2e-6) << p;
        EXPECT_NEAR(Easings::Interpolate(1.0f - p, F::BounceEaseIn), 1.0 - expected, 2e-6) << p;
    }
}

TEST(EasingsTest, ValuesOutsideTheEnumerationReturnTheInput) {
    for (int value : {-1, 31, 99}) {
        for (float p : {-0.5f, 0.3f, 2.0f}) {
            EXPECT_EQ(Easings::Interpolate(p, static_cast<F>(value)), p) << value;
        }
    }
}

TEST(EasingsTest, InputIsNotClamped) {
    EXPECT_FLOAT_EQ(Easings::Interpolate(2.0f, F::QuadraticEaseIn), 4.0f);
    EXPECT_FLOAT_EQ(Easings::Interpolate(-1.0f, F::CubicEaseIn), -1.0f);
}

TEST(EasingsTest, ElasticEaseOutEndsAtOne) {
    EXPECT_NEAR(Easings::Interpolate(1.0f, F::ElasticEaseOut), 1.0f, 1e-6f);
}

TEST(EasingsTest, BlendsFloatsByTheEasedFraction) {
    EXPECT_FLOAT_EQ(Easings::Interpolate(0.0f, 10.0f, 0.5f, F::QuadraticEaseIn), 2.5f);
    EXPECT_FLOAT_EQ(Easings::Interpolate(4.0f, 8.0f, 0.25f, F::Linear), 5.0f);
    // Back curves overshoot the ends and the blend follows them.
    EXPECT_NEAR(Easings::Interpolate(0.0f, 10.0f, 0.5f, F::BackEaseIn), -3.75f, 1e-5f);
    EXPECT_NEAR(Easings::Interpolate(10.0f, 20.0f, 0.5f, F::BackEaseOut), 23.75f, 1e-5f);
}

TEST(EasingsTest, BlendsVectorsPerComponent) {
    const Engine::Vector2 v2 = Easings::Interpolate(Engine::Vector2{0, 4}, Engine::Vector2{8, -4}, 0.5f, F::CubicEaseIn);
    EXPECT_FLOAT_EQ(v2.x, 1.0f);
    EXPECT_FLOAT_EQ(v2.y, 3.0f);
    const Engine::Vector3 v3 =
        Easings::Interpolate(Engine::Vector3{1, 2, 3}, Engine::Vector3{5, 2, -1}, 0.25f, F::QuadraticEaseOut);
    EXPECT_FLOAT_EQ(v3.x, 1.0f + 4.0f * 0.4375f);
    EXPECT_FLOAT_EQ(v3.y, 2.0f);
    EXPECT_FLOAT_EQ(v3.z, 3.0f - 4.0f * 0.4375f);
}

} // namespace
