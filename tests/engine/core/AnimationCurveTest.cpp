#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Exceptions.h"

namespace {

using Engine::AnimationCurve;
using Engine::Keyframe;
using Engine::WrapMode;
using testing::ElementsAre;

std::vector<float> Times(const AnimationCurve& curve) {
    std::vector<float> times;
    for (const Keyframe& key : curve.Keys()) {
        times.push_back(key.time);
    }
    return times;
}

TEST(AnimationCurveTest, EmptyCurveIsZeroAndASingleKeyIsConstant) {
    AnimationCurve empty;
    EXPECT_EQ(empty.Length(), 0);
    for (float t : {-5.0f, 0.0f, 3.0f}) {
        EXPECT_EQ(empty.Evaluate(t), 0.0f);
    }
    AnimationCurve single({Keyframe(2, 7, 5, 5)});
    single.preWrapMode = WrapMode::Loop;
    single.postWrapMode = WrapMode::PingPong;
    for (float t : {-5.0f, 2.0f, 2.5f, 30.0f}) {
        EXPECT_EQ(single.Evaluate(t), 7.0f) << t;
    }
}

TEST(AnimationCurveTest, HermiteSegmentsScaleTangentsByTheKeyInterval) {
    struct Case {
        Keyframe from, to;
        float time, expected;
    };
    // Worked out with h00 = 2s^3 - 3s^2 + 1, h10 = s^3 - 2s^2 + s, h01 = 3s^2 - 2s^3,
    // h11 = s^3 - s^2 and the tangents multiplied by the interval.
    const Case cases[] = {
        {{0, 0, 0, 0}, {1, 1, 0, 0}, 0.25f, 0.15625f},
        {{0, 0, 0, 0}, {1, 1, 0, 0}, 0.5f, 0.5f},
        {{0, 0, 0, 2}, {2, 1, 0, 0}, 1.0f, 1.0f},   // 0.125 * 2 * 2 + 0.5
        {{0, 0, 0, 2}, {2, 1, 1, 0}, 1.0f, 0.75f},  // ... - 0.125 * 2 * 1
        {{1, 2, 0, -1}, {3, 4, 3, 0}, 1.5f, 1.75f},
        {{0, 5, 0, 0}, {4, 1, 0, 0}, 4.0f, 1.0f},
        {{0, 5, 0, 0}, {4, 1, 0, 0}, 0.0f, 5.0f},
    };
    for (const Case& c : cases) {
        const AnimationCurve curve({c.from, c.to});
        EXPECT_NEAR(curve.Evaluate(c.time), c.expected, 1e-6f) << "at " << c.time;
    }
}

TEST(AnimationCurveTest, EvaluatesTheSegmentThatHoldsTheTime) {
    const AnimationCurve curve({Keyframe(0, 0), Keyframe(1, 10), Keyframe(3, 2)});
    EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 10.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 5.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(2.0f), 6.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(2.5f), 3.25f);
}

TEST(AnimationCurveTest, InfiniteTangentHoldsTheValueUntilTheNextKey) {
    const float inf = std::numeric_limits<float>::infinity();
    const AnimationCurve curve({Keyframe(0, 1, 0, inf), Keyframe(1, 3, 0, 0), Keyframe(2, 5, inf, 0)});
    EXPECT_EQ(curve.Evaluate(0.9f), 1.0f);
    EXPECT_EQ(curve.Evaluate(1.5f), 3.0f);
    EXPECT_EQ(curve.Evaluate(2.0f), 5.0f);
}

TEST(AnimationCurveTest, ClampingModesHoldTheEndValues) {
    for (WrapMode mode : {WrapMode::Default, WrapMode::Once, WrapMode::Clamp, WrapMode::ClampForever}) {
        AnimationCurve curve = AnimationCurve::Linear(1, 2, 3, 6);
        curve.preWrapMode = mode;
        curve.postWrapMode = mode;
        EXPECT_FLOAT_EQ(curve.Evaluate(-10.0f), 2.0f);
        EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 2.0f);
        EXPECT_FLOAT_EQ(curve.Evaluate(3.5f), 6.0f);
        EXPECT_FLOAT_EQ(curve.Evaluate(1e6f), 6.0f);
    }
}

TEST(AnimationCurveTest, RepeatingModesFoldTimeIntoTheKeyedRange) {
    // The line from (1, 0) to (3, 4): value = 2 (t - 1) inside the range.
    struct Case {
        WrapMode mode;
        float time, expected;
    };
    const Case cases[] = {
        {WrapMode::Loop, 3.5f, 1.0f},     {WrapMode::Loop, 6.0f, 2.0f},     {WrapMode::Loop, 0.5f, 3.0f},
        {WrapMode::Loop, -2.0f, 2.0f},    {WrapMode::PingPong, 3.5f, 3.0f}, {WrapMode::PingPong, 5.5f, 1.0f},
        {WrapMode::PingPong, 0.5f, 1.0f}, {WrapMode::PingPong, -1.5f, 3.0f},
    };
    for (const Case& c : cases) {
        AnimationCurve curve = AnimationCurve::Linear(1, 0, 3, 4);
        curve.preWrapMode = c.mode;
        curve.postWrapMode = c.mode;
        EXPECT_NEAR(curve.Evaluate(c.time), c.expected, 1e-5f)
            << (c.mode == WrapMode::Loop ? "Loop" : "PingPong") << " at " << c.time;
    }
}

TEST(AnimationCurveTest, PreAndPostWrapModesApplyOnTheirOwnSide) {
    AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1);
    curve.preWrapMode = WrapMode::Loop;
    curve.postWrapMode = WrapMode::ClampForever;
    EXPECT_NEAR(curve.Evaluate(-0.25f), 0.75f, 1e-6f);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.25f), 1.0f);
    curve.preWrapMode = WrapMode::Clamp;
    curve.postWrapMode = WrapMode::PingPong;
    EXPECT_FLOAT_EQ(curve.Evaluate(-0.25f), 0.0f);
    EXPECT_NEAR(curve.Evaluate(1.25f), 0.75f, 1e-6f);
}

TEST(AnimationCurveTest, NaNTimeGivesNaN) {
    AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1);
    EXPECT_TRUE(std::isnan(curve.Evaluate(std::numeric_limits<float>::quiet_NaN())));
    curve.postWrapMode = WrapMode::Loop;
    EXPECT_TRUE(std::isnan(curve.Evaluate(std::numeric_limits<float>::infinity())));
}

TEST(AnimationCurveTest, StaticCurves) {
    const AnimationCurve linear = AnimationCurve::Linear(0, 1, 4, 9);
    EXPECT_THAT(linear.Keys(), ElementsAre(Keyframe(0, 1, 0, 2), Keyframe(4, 9, 2, 0)));
    EXPECT_FLOAT_EQ(linear.Evaluate(1.0f), 3.0f);
    EXPECT_FLOAT_EQ(linear.Evaluate(3.5f), 8.0f);

    const AnimationCurve constant = AnimationCurve::Constant(1, 2, 4);
    EXPECT_EQ(constant.Length(), 2);
    EXPECT_FLOAT_EQ(constant.Evaluate(1.3f), 4.0f);

    const AnimationCurve ease = AnimationCurve::EaseInOut(0, 10, 2, 20);
    EXPECT_THAT(ease.Keys(), ElementsAre(Keyframe(0, 10), Keyframe(2, 20)));
    EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 11.5625f);

    EXPECT_THAT(AnimationCurve::Linear(2, 1, 2, 5).Keys(), ElementsAre(Keyframe(2, 1)));
    EXPECT_THAT(AnimationCurve::EaseInOut(2, 1, 2, 5).Keys(), ElementsAre(Keyframe(2, 1)));
}

TEST(AnimationCurveTest, KeysStayInTimeOrderAndTimesAreUnique) {
    AnimationCurve curve;
    EXPECT_EQ(curve.AddKey(Keyframe(2, 0)), 0);
    EXPECT_EQ(curve.AddKey(Keyframe(0, 0)), 0);
    EXPECT_EQ(curve.AddKey(Keyframe(1, 0)), 1);
    EXPECT_EQ(curve.AddKey(Keyframe(5, 0)), 3);
    EXPECT_EQ(curve.AddKey(Keyframe(1, 9)), -1);
    EXPECT_THAT(Times(curve), ElementsAre(0, 1, 2, 5));
    EXPECT_EQ(curve.Keys()[1].value, 0.0f);

    const AnimationCurve built({Keyframe(3, 1), Keyframe(1, 2), Keyframe(3, 3)});
    EXPECT_THAT(built.Keys(), ElementsAre(Keyframe(1, 2), Keyframe(3, 1)));
}

TEST(AnimationCurveTest, MoveKeyReordersAndKeepsTheOldTimeOnACollision) {
    AnimationCurve curve({Keyframe(0, 0), Keyframe(1, 1), Keyframe(2, 2)});
    EXPECT_EQ(curve.MoveKey(0, Keyframe(3, 5)), 2);
    EXPECT_THAT(curve.Keys(), ElementsAre(Keyframe(1, 1), Keyframe(2, 2), Keyframe(3, 5)));
    EXPECT_EQ(curve.MoveKey(2, Keyframe(1, 7)), 2);
    EXPECT_THAT(curve.Keys(), ElementsAre(Keyframe(1, 1), Keyframe(2, 2), Keyframe(3, 7)));
    EXPECT_EQ(curve.MoveKey(1, Keyframe(2, 8, 1, 1)), 1);
    EXPECT_EQ(curve.Keys()[1], Keyframe(2, 8, 1, 1));
}

TEST(AnimationCurveTest, RemoveKeyAndIndexErrors) {
    AnimationCurve curve({Keyframe(0, 0), Keyframe(1, 1), Keyframe(2, 2)});
    curve.RemoveKey(1);
    EXPECT_THAT(Times(curve), ElementsAre(0, 2));
    EXPECT_THROW(curve.RemoveKey(2), Engine::ArgumentError);
    EXPECT_THROW(curve.RemoveKey(-1), Engine::ArgumentError);
    EXPECT_THROW(curve.MoveKey(2, Keyframe(4, 4)), Engine::ArgumentError);
    EXPECT_EQ(curve.Length(), 2);
}

TEST(AnimationCurveTest, CopiesAndMovesCarryKeysAndWrapModesButNotTheMutex) {
    AnimationCurve original = AnimationCurve::Linear(0, 0, 1, 1);
    original.postWrapMode = WrapMode::PingPong;
    const std::lock_guard hold(original.Mutex());

    AnimationCurve copy(original);
    EXPECT_EQ(copy.Keys(), original.Keys());
    EXPECT_EQ(copy.postWrapMode, WrapMode::PingPong);
    EXPECT_TRUE(copy.Mutex().try_lock());
    copy.Mutex().unlock();

    AnimationCurve assigned;
    assigned = copy;
    EXPECT_EQ(assigned.Keys(), original.Keys());
    EXPECT_EQ(assigned.postWrapMode, WrapMode::PingPong);

    AnimationCurve moved(std::move(copy));
    EXPECT_EQ(moved.Keys(), original.Keys());
    EXPECT_EQ(moved.postWrapMode, WrapMode::PingPong);
    EXPECT_TRUE(moved.Mutex().try_lock());
    moved.Mutex().unlock();
}

} // namespace
