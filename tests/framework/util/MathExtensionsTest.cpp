#include <atomic>
#include <chrono>
#include <cmath>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/AnimationCurve.h"
#include "framework/util/MathExtensions.h"
#include "framework/util/VectorExtensions.h"

namespace {

using Engine::Vector2;
using Engine::Vector3;
using Korvo::MathExtensions;

TEST(MathExtensionsTest, EvaluateSafeGivesTheCurvesValue) {
    const Engine::AnimationCurve curve = Engine::AnimationCurve::Linear(0, 2, 4, 10);
    EXPECT_FLOAT_EQ(MathExtensions::EvaluateSafe(curve, 1.0f), 4.0f);
    EXPECT_FLOAT_EQ(MathExtensions::EvaluateSafe(curve, 9.0f), 10.0f);
}

TEST(MathExtensionsTest, EvaluateSafeWaitsWhileAnotherThreadHoldsTheCurve) {
    const Engine::AnimationCurve curve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    std::atomic<bool> done = false;
    float value = -1.0f;
    std::unique_lock hold(curve.Mutex());
    std::thread evaluator([&] {
        value = MathExtensions::EvaluateSafe(curve, 0.5f);
        done = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(done);
    hold.unlock();
    evaluator.join();
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(value, 0.5f);
}

TEST(MathExtensionsTest, EvaluateSafeFromTwoThreadsAgrees) {
    const Engine::AnimationCurve curve = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    auto evaluateMany = [&curve](std::vector<float>& out) {
        for (int i = 0; i <= 2000; ++i) {
            out.push_back(MathExtensions::EvaluateSafe(curve, static_cast<float>(i) / 2000.0f));
        }
    };
    std::vector<float> first;
    std::vector<float> second;
    std::thread a(evaluateMany, std::ref(first));
    std::thread b(evaluateMany, std::ref(second));
    a.join();
    b.join();
    ASSERT_EQ(first.size(), 2001u);
    EXPECT_EQ(first, second);
    EXPECT_FLOAT_EQ(first[500], 0.15625f);
}

TEST(MathExtensionsTest, Gauss) {
    EXPECT_FLOAT_EQ(MathExtensions::Gauss(0.0f, 3.0f), 1.0f);
    EXPECT_FLOAT_EQ(MathExtensions::Gauss(0.5f, 2.0f), std::exp(-0.5f));
    EXPECT_FLOAT_EQ(MathExtensions::Gauss(-1.0f, 2.0f), std::exp(-2.0f));
}

TEST(MathExtensionsTest, NearlyEqualIsStrictlyInsideTheTolerance) {
    struct Case {
        float a, b, tolerance;
        bool expected;
    };
    const Case cases[] = {
        {1.0f, 1.0f, 0.1f, true},    {1.0f, 1.05f, 0.1f, true},  {1.05f, 1.0f, 0.1f, true},
        {1.0f, 1.5f, 0.5f, false},   {1.5f, 1.0f, 0.5f, false},  {1.0f, 1.0f, 0.0f, false},
        {-2.0f, 2.0f, 3.0f, false},  {-2.0f, 2.0f, 5.0f, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MathExtensions::NearlyEqual(c.a, c.b, c.tolerance), c.expected)
            << c.a << " vs " << c.b << " within " << c.tolerance;
    }
    EXPECT_TRUE(MathExtensions::NearlyZero(-0.01f, 0.05f));
    EXPECT_FALSE(MathExtensions::NearlyZero(0.25f, 0.25f));
    EXPECT_TRUE(MathExtensions::NearlyOne(1.04f, 0.05f));
    EXPECT_FALSE(MathExtensions::NearlyOne(0.0f, 0.5f));
}

TEST(MathExtensionsTest, RangeMappings) {
    struct Case {
        float v, clamp11, to11, to01;
    };
    const Case cases[] = {
        {-3.0f, -1.0f, -1.0f, 0.0f}, {-1.0f, -1.0f, -1.0f, 0.0f}, {0.0f, 0.0f, -1.0f, 0.5f},
        {0.25f, 0.25f, -0.5f, 0.625f}, {0.5f, 0.5f, 0.0f, 0.75f}, {1.0f, 1.0f, 1.0f, 1.0f},
        {2.0f, 1.0f, 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(MathExtensions::Clamp11(c.v), c.clamp11) << c.v;
        EXPECT_FLOAT_EQ(MathExtensions::Transpose01to11(c.v), c.to11) << c.v;
        EXPECT_FLOAT_EQ(MathExtensions::Transpose11to01(c.v), c.to01) << c.v;
    }
}

TEST(MathExtensionsTest, SameSignCountsZeroAsPositive) {
    EXPECT_TRUE(MathExtensions::SameSign(2.0f, 5.0f));
    EXPECT_TRUE(MathExtensions::SameSign(-2.0f, -0.5f));
    EXPECT_FALSE(MathExtensions::SameSign(-2.0f, 5.0f));
    EXPECT_TRUE(MathExtensions::SameSign(0.0f, 3.0f));
    EXPECT_FALSE(MathExtensions::SameSign(0.0f, -3.0f));
    EXPECT_TRUE(MathExtensions::SameSign(-0.0f, 0.0f));
}

TEST(MathExtensionsTest, IntegerClamp) {
    struct Case {
        int value, min, max, expected;
    };
    const Case cases[] = {
        {5, 5, 10, 5},  {10, 5, 10, 10}, {7, 5, 10, 7},   {4, 5, 10, 5},
        {11, 5, 10, 10}, {-3, -2, 2, -2}, {3, 8, 2, 8},    {8, 8, 2, 8},   {9, 8, 2, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MathExtensions::Clamp(c.value, c.min, c.max), c.expected)
            << "Clamp(" << c.value << ", " << c.min << ", " << c.max << ")";
    }
}

TEST(MathExtensionsTest, FindClosestInArrayTakesTheFirstOfEqualDistances) {
    const std::vector<float> values = {5.0f, 1.0f, 3.0f, 2.0f, 4.0f};
    EXPECT_EQ(MathExtensions::FindClosestInArray(2.5f, values), 3.0f);
    EXPECT_EQ(MathExtensions::FindClosestInArray(3.4f, values), 3.0f);
    EXPECT_EQ(MathExtensions::FindClosestInArray(-7.0f, values), 1.0f);
    EXPECT_EQ(MathExtensions::FindClosestInArray(99.0f, values), 5.0f);
    EXPECT_EQ(MathExtensions::FindClosestInArray(3.0f, std::vector<float>{}), 0.0f);
}

TEST(MathExtensionsTest, GetPointCubicIsTheCubicBezierAndExtrapolates) {
    const Vector3 p0{0, 0, 0};
    const Vector3 p1{1, 3, 0};
    const Vector3 p2{3, 3, 1};
    const Vector3 p3{4, 0, 2};
    const Vector3 inside = MathExtensions::GetPointCubic(p0, p1, p2, p3, 0.3f);
    const Vector3 blended = Korvo::VectorExtensions::CalculateBezierBlend4(p0, p1, p2, p3, 0.3f);
    EXPECT_NEAR(inside.x, blended.x, 1e-5f);
    EXPECT_NEAR(inside.y, blended.y, 1e-5f);
    EXPECT_NEAR(inside.z, blended.z, 1e-5f);
    // At t = 2: -1 p0 + 6 p1 - 12 p2 + 8 p3.
    const Vector3 beyond = MathExtensions::GetPointCubic(p0, p1, p2, p3, 2.0f);
    EXPECT_FLOAT_EQ(beyond.x, 2.0f);
    EXPECT_FLOAT_EQ(beyond.y, -18.0f);
    EXPECT_FLOAT_EQ(beyond.z, 4.0f);
}

TEST(MathExtensionsTest, CircleCenterThroughThreePoints) {
    // On the circle of radius 5 about (2, 3).
    const Vector2 center = MathExtensions::CalculateCircleCenter({7, 3}, {5, 7}, {-3, 3});
    EXPECT_NEAR(center.x, 2.0f, 1e-5f);
    EXPECT_NEAR(center.y, 3.0f, 1e-5f);
    const Vector2 other = MathExtensions::CalculateCircleCenter({-1, 0}, {0, 1}, {1, 0});
    EXPECT_NEAR(other.x, 0.0f, 1e-5f);
    EXPECT_NEAR(other.y, 0.0f, 1e-5f);
}

TEST(MathExtensionsTest, NearestPointOnLine) {
    const Vector3 point = MathExtensions::NearestPointOnLine({1, 1, 0}, {0, 0, 10}, {4, 5, -3});
    EXPECT_FLOAT_EQ(point.x, 1.0f);
    EXPECT_FLOAT_EQ(point.y, 1.0f);
    EXPECT_FLOAT_EQ(point.z, -3.0f);
    const Vector3 slanted = MathExtensions::NearestPointOnLine({0, 0, 0}, {1, 1, 0}, {2, 0, 7});
    EXPECT_FLOAT_EQ(slanted.x, 1.0f);
    EXPECT_FLOAT_EQ(slanted.y, 1.0f);
    EXPECT_NEAR(slanted.z, 0.0f, 1e-6f);
    EXPECT_EQ(MathExtensions::NearestPointOnLine({1, 2, 3}, {0, 0, 0.000005f}, {9, 9, 9}), Vector3(1, 2, 3));
}

} // namespace
