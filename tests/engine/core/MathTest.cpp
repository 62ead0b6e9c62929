#include <cmath>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Mathf.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace Engine {

// Readable failure messages for the math types.
void PrintTo(Vector2 v, std::ostream* out) { *out << "(" << v.x << ", " << v.y << ")"; }
void PrintTo(Vector3 v, std::ostream* out) { *out << "(" << v.x << ", " << v.y << ", " << v.z << ")"; }
void PrintTo(Quaternion q, std::ostream* out) {
    *out << "(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
}
void PrintTo(const Matrix4x4& matrix, std::ostream* out) {
    for (int row = 0; row < 4; ++row) {
        *out << (row == 0 ? "[" : " ");
        for (int column = 0; column < 4; ++column) {
            *out << matrix(row, column) << (column < 3 ? ", " : "");
        }
        *out << (row < 3 ? ";" : "]");
    }
}

} // namespace Engine

namespace {

using namespace Engine;

constexpr float Tolerance = 1e-5f;

template <class T>
std::string Show(const T& value) {
    return testing::PrintToString(value);
}

testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance = Tolerance) {
    if (std::fabs(actual.x - expected.x) <= tolerance && std::fabs(actual.y - expected.y) <= tolerance &&
        std::fabs(actual.z - expected.z) <= tolerance) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << Show(actual) << " is not within " << tolerance << " of " << Show(expected);
}

testing::AssertionResult Near(const Matrix4x4& actual, const Matrix4x4& expected, float tolerance = 1e-4f) {
    for (int i = 0; i < 16; ++i) {
        if (!(std::fabs(actual.m[i] - expected.m[i]) <= tolerance)) {
            return testing::AssertionFailure() << Show(actual) << " differs from " << Show(expected) << " at m["
                                               << i << "]";
        }
    }
    return testing::AssertionSuccess();
}

// Same rotation: both take each axis to the same place, whatever the quaternions' signs.
testing::AssertionResult SameRotation(Quaternion actual, Quaternion expected, float tolerance = 1e-4f) {
    for (Vector3 axis : {Vector3::Right(), Vector3::Up(), Vector3::Forward()}) {
        if (!Near(actual * axis, expected * axis, tolerance)) {
            return testing::AssertionFailure() << Show(actual) << " turns " << Show(axis) << " to "
                                               << Show(actual * axis) << ", not " << Show(expected * axis);
        }
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult Unit(Quaternion q) {
    float length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    if (std::fabs(length - 1.0f) <= Tolerance) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << Show(q) << " has length " << length;
}

// Angles in degrees that agree modulo 360.
testing::AssertionResult SameAngles(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    for (int i = 0; i < 3; ++i) {
        float a = i == 0 ? actual.x : (i == 1 ? actual.y : actual.z);
        float e = i == 0 ? expected.x : (i == 1 ? expected.y : expected.z);
        if (!(std::fabs(std::remainder(a - e, 360.0f)) <= tolerance)) {
            return testing::AssertionFailure() << Show(actual) << " are not the angles " << Show(expected);
        }
    }
    return testing::AssertionSuccess();
}

// ---- Mathf ----

TEST(MathfTest, RepeatAndPingPongWrapAnyInputIntoRange) {
    struct Case {
        float t, length, repeat, pingPong;
    };
    const Case cases[] = {
        {0, 3, 0, 0}, {1, 3, 1, 1}, {3, 3, 0, 3}, {4, 3, 1, 2}, {7, 3, 1, 1}, {-1, 3, 2, 1}, {-4, 3, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "t=" << c.t << " length=" << c.length);
        EXPECT_NEAR(Mathf::Repeat(c.t, c.length), c.repeat, Tolerance);
        EXPECT_NEAR(Mathf::PingPong(c.t, c.length), c.pingPong, Tolerance);
    }
}

TEST(MathfTest, RepeatNeverReturnsTheLengthItself) {
    // -1e-9 + 360 rounds to exactly 360 in float; the range is half-open.
    float wrapped = Mathf::Repeat(-1e-9f, 360.0f);
    EXPECT_GE(wrapped, 0.0f);
    EXPECT_LT(wrapped, 360.0f);
}

TEST(MathfTest, InterpolationClampsWhereItShould) {
    EXPECT_FLOAT_EQ(Mathf::Lerp(10, 20, 1.5f), 20);
    EXPECT_FLOAT_EQ(Mathf::Lerp(10, 20, -1), 10);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(10, 20, 1.5f), 25);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10, 20, 15), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(20, 10, 5), 1);
    EXPECT_EQ(Mathf::InverseLerp(2, 2, 5), 0) << "an empty range must not divide by zero";
    EXPECT_FLOAT_EQ(Mathf::Clamp(-3, -2, 2), -2);
    EXPECT_FLOAT_EQ(Mathf::Clamp01(0.25f), 0.25f);
}

TEST(MathfTest, SmoothStepEasesSymmetricallyBetweenItsEnds) {
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(2, 4, 0), 2);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(2, 4, 1), 4);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(2, 4, 0.5f), 3);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(2, 4, 7), 4);
    EXPECT_LT(Mathf::SmoothStep(0, 1, 0.1f), 0.1f) << "eases in";
    for (float t : {0.1f, 0.3f, 0.45f}) {
        EXPECT_NEAR(Mathf::SmoothStep(0, 1, t) + Mathf::SmoothStep(0, 1, 1 - t), 1, Tolerance);
    }
}

TEST(MathfTest, MoveTowardsStopsAtTheTarget) {
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, 3), 3);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, -10, 3), -3);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(9, 10, 3), 10);
}

TEST(MathfTest, ApproximatelyIsRelativeForLargeValues) {
    EXPECT_TRUE(Mathf::Approximately(1, 1 + 1e-6f));
    EXPECT_FALSE(Mathf::Approximately(0, 1e-4f));
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 1));
    EXPECT_FALSE(Mathf::Approximately(1e6f, 1e6f + 100));
}

TEST(MathfTest, SignCountsZeroAsPositive) {
    EXPECT_EQ(Mathf::Sign(0), 1);
    EXPECT_EQ(Mathf::Sign(-0.5f), -1);
    EXPECT_EQ(Mathf::Sign(3), 1);
}

// ---- Vectors ----

TEST(VectorTest, NormalizingAZeroOrTinyVectorGivesZeroNotNaN) {
    EXPECT_EQ(Vector3::Zero().Normalized(), Vector3::Zero());
    EXPECT_EQ((Vector3{1e-7f, 0, 0}).Normalized(), Vector3::Zero());
    EXPECT_EQ(Vector2::Zero().Normalized(), Vector2::Zero());
    EXPECT_EQ((Vector2{0, -1e-7f}).Normalized(), Vector2::Zero());
}

TEST(VectorTest, NormalizedKeepsDirectionAtUnitLength) {
    Vector3 v = Vector3{3, 0, 4}.Normalized();
    EXPECT_TRUE(Near(v, {0.6f, 0, 0.8f}));
    EXPECT_NEAR(v.Magnitude(), 1, Tolerance);
    Vector2 w = Vector2{0, -5}.Normalized();
    EXPECT_FLOAT_EQ(w.x, 0);
    EXPECT_FLOAT_EQ(w.y, -1);
    EXPECT_FLOAT_EQ(Vector2::Distance({1, 1}, {4, 5}), 5);
    EXPECT_FLOAT_EQ(Vector3::Distance({1, 1, 1}, {1, 4, 5}), 5);
}

TEST(VectorTest, CrossFollowsTheLeftHandedFrame) {
    struct Case {
        Vector3 a, b, cross;
    };
    const Case cases[] = {
        {Vector3::Right(), Vector3::Up(), Vector3::Forward()},
        {Vector3::Up(), Vector3::Forward(), Vector3::Right()},
        {Vector3::Forward(), Vector3::Right(), Vector3::Up()},
        {Vector3::Up(), Vector3::Right(), Vector3::Back()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Vector3::Cross(c.a, c.b), c.cross) << Show(c.a) << " x " << Show(c.b);
    }
}

TEST(VectorTest, AngleIsUnsignedDegreesAndAccurateForTinyAngles) {
    struct Case {
        Vector3 from, to;
        float degrees;
    };
    const Case cases[] = {
        {Vector3::Forward(), Vector3::Right(), 90},
        {Vector3::Forward(), Vector3::Left(), 90},
        {Vector3::Forward(), Vector3::Back(), 180},
        {Vector3::Forward(), Vector3::Forward() * 3, 0},
        {{1, 1, 0}, {2, 0, 0}, 45},
        {{1, 0, 0}, {1, 1e-4f, 0}, 1e-4f * Mathf::Rad2Deg},
        {Vector3::Zero(), Vector3::Up(), 0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.degrees, 1e-5f) << Show(c.from) << " to " << Show(c.to);
    }
}

TEST(VectorTest, SignedAngleIsPositiveForClockwiseTurnsSeenFromTheAxis) {
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::Forward(), Vector3::Right(), Vector3::Up()), 90, Tolerance);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::Forward(), Vector3::Left(), Vector3::Up()), -90, Tolerance);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::Forward(), Vector3::Right(), Vector3::Down()), -90, Tolerance);
    // It agrees with the way a positive rotation turns.
    Vector3 turned = Quaternion::AngleAxis(30, Vector3::Up()) * Vector3::Forward();
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::Forward(), turned, Vector3::Up()), 30, 1e-4f);
}

TEST(VectorTest, ProjectionsSplitAVectorAlongAndAcrossANormalOfAnyLength) {
    Vector3 v{3, 4, 5};
    Vector3 normal{0, 2, 0};
    EXPECT_TRUE(Near(Vector3::Project(v, normal), {0, 4, 0}));
    EXPECT_TRUE(Near(Vector3::ProjectOnPlane(v, normal), {3, 0, 5}));
    EXPECT_TRUE(Near(Vector3::Project(v, {1, 1, 0}), {3.5f, 3.5f, 0}));
    EXPECT_EQ(Vector3::Project(v, Vector3::Zero()), Vector3::Zero());
    EXPECT_EQ(Vector3::ProjectOnPlane(v, Vector3::Zero()), v);
}

TEST(VectorTest, MoveTowardsStepsAlongTheLineWithoutOvershooting) {
    Vector3 start{1, 1, 1};
    Vector3 target{1, 4, 5};
    EXPECT_TRUE(Near(Vector3::MoveTowards(start, target, 1), {1, 1.6f, 1.8f}));
    EXPECT_EQ(Vector3::MoveTowards(start, target, 6), target);
    EXPECT_EQ(Vector3::MoveTowards(target, target, 1), target);
}

TEST(VectorTest, LerpClampsAndLerpUnclampedExtrapolates) {
    Vector3 a{0, 0, 0};
    Vector3 b{2, 4, -2};
    EXPECT_EQ(Vector3::Lerp(a, b, 0.5f), (Vector3{1, 2, -1}));
    EXPECT_EQ(Vector3::Lerp(a, b, 2), b);
    EXPECT_EQ(Vector3::Lerp(a, b, -1), a);
    EXPECT_EQ(Vector3::LerpUnclamped(a, b, 2), (Vector3{4, 8, -4}));
    EXPECT_EQ(Vector2::Lerp({0, 0}, {2, 4}, 3), (Vector2{2, 4}));
    EXPECT_EQ(Vector2::LerpUnclamped({0, 0}, {2, 4}, -1), (Vector2{-2, -4}));
}

TEST(VectorTest, ComponentWiseHelpersAndVector2Conversion) {
    EXPECT_EQ(Vector3::Scale({1, 2, 3}, {4, -5, 6}), (Vector3{4, -10, 18}));
    EXPECT_EQ(Vector3::Min({1, 5, -3}, {2, 4, -6}), (Vector3{1, 4, -6}));
    EXPECT_EQ(Vector3::Max({1, 5, -3}, {2, 4, -6}), (Vector3{2, 5, -3}));
    EXPECT_EQ(Vector2::Min({1, 5}, {2, 4}), (Vector2{1, 4}));
    EXPECT_EQ(Vector2::Max({1, 5}, {2, 4}), (Vector2{2, 5}));
    EXPECT_EQ(Vector3::FromVector2({1, 2}), (Vector3{1, 2, 0}));
    EXPECT_EQ(Vector3::FromVector2({1, 2}, 7), (Vector3{1, 2, 7}));
    EXPECT_EQ((Vector3{1, 2, 3}).ToVector2(), (Vector2{1, 2}));
}

// ---- Quaternion ----

TEST(QuaternionTest, EulerRotatesAboutEachAxisInZThenXThenYOrder) {
    struct Case {
        Vector3 euler, input, output;
    };
    const Case cases[] = {
        // Single axes in the left-handed frame.
        {{90, 0, 0}, Vector3::Forward(), Vector3::Down()},
        {{-90, 0, 0}, Vector3::Forward(), Vector3::Up()},
        {{0, 90, 0}, Vector3::Forward(), Vector3::Right()},
        {{0, 0, 90}, Vector3::Right(), Vector3::Up()},
        // X before Y: Forward goes Down first and Y leaves it there (Y first would give Right).
        {{90, 90, 0}, Vector3::Forward(), Vector3::Down()},
        // Z before X: Right goes Up, then X takes Up to Forward (X first would give Up).
        {{90, 0, 90}, Vector3::Right(), Vector3::Forward()},
        // Z before Y: Right goes Up and Y leaves it (Y first would give Back).
        {{0, 90, 90}, Vector3::Right(), Vector3::Up()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Euler" << Show(c.euler) << " * " << Show(c.input));
        EXPECT_TRUE(Near(Quaternion::Euler(c.euler) * c.input, c.output));
        EXPECT_TRUE(Near(Quaternion::Euler(c.euler.x, c.euler.y, c.euler.z) * c.input, c.output));
    }
}

TEST(QuaternionTest, EulerAnglesRoundTripIntoTheCanonicalRange) {
    struct Case {
        Vector3 euler, expected;
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},
        {{30, 45, 60}, {30, 45, 60}},
        {{-30, -45, -60}, {330, 315, 300}},
        {{10, 370, -350}, {10, 10, 10}},
        {{80, 200, 300}, {80, 200, 300}},
        // x past 90 comes back as 180 - x with y and z turned half way round.
        {{120, 0, 0}, {60, 180, 180}},
        // At gimbal lock the turn about the vertical folds into y: y - z at +90, y + z at -90.
        {{90, 30, 0}, {90, 30, 0}},
        {{90, 30, 20}, {90, 10, 0}},
        {{-90, 30, 20}, {270, 50, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Euler" << Show(c.euler));
        Quaternion q = Quaternion::Euler(c.euler);
        Vector3 angles = q.EulerAngles();
        EXPECT_TRUE(SameAngles(angles, c.expected));
        for (float a : {angles.x, angles.y, angles.z}) {
            EXPECT_GE(a, 0.0f);
            EXPECT_LT(a, 360.0f);
        }
        EXPECT_TRUE(SameRotation(Quaternion::Euler(angles), q));
    }
}

TEST(QuaternionTest, ProductAppliesTheRightOperandFirst) {
    Quaternion yaw = Quaternion::Euler(0, 90, 0);
    Quaternion pitch = Quaternion::Euler(90, 0, 0);
    EXPECT_TRUE(Near((yaw * pitch) * Vector3::Forward(), Vector3::Down()));
    EXPECT_TRUE(Near((pitch * yaw) * Vector3::Forward(), Vector3::Right()));
    Vector3 v{1, 2, 3};
    EXPECT_TRUE(Near((yaw * pitch) * v, yaw * (pitch * v)));
    EXPECT_TRUE(SameRotation(Quaternion::Euler(30, 40, 50), Quaternion::Euler(0, 40, 0) *
                                                                 Quaternion::Euler(30, 0, 0) *
                                                                 Quaternion::Euler(0, 0, 50)));
}

TEST(QuaternionTest, AngleAxisAcceptsAnyAxisLength) {
    EXPECT_TRUE(Near(Quaternion::AngleAxis(90, Vector3::Up() * 5) * Vector3::Forward(), Vector3::Right()));
    EXPECT_TRUE(Unit(Quaternion::AngleAxis(37, {1, 2, 3})));
    EXPECT_TRUE(SameRotation(Quaternion::AngleAxis(90, Vector3::Right()), Quaternion::Euler(90, 0, 0)));
    EXPECT_EQ(Quaternion::AngleAxis(45, Vector3::Zero()), Quaternion::Identity());
}

TEST(QuaternionTest, InverseUndoesTheRotation) {
    Quaternion q = Quaternion::Euler(25, -70, 140);
    Vector3 v{1, -2, 0.5f};
    EXPECT_TRUE(Near(Quaternion::Inverse(q) * (q * v), v));
    EXPECT_TRUE(SameRotation(q * Quaternion::Inverse(q), Quaternion::Identity()));
}

TEST(QuaternionTest, LookRotationPointsForwardAndKeepsUpNearTheHint) {
    const Vector3 directions[] = {Vector3::Right(), Vector3::Back(), {1, 2, 3}, {-4, -1, 0.5f}, {0, 0.2f, 1}};
    for (Vector3 direction : directions) {
        SCOPED_TRACE(Show(direction));
        Quaternion q = Quaternion::LookRotation(direction);
        EXPECT_TRUE(Unit(q));
        EXPECT_TRUE(Near(q * Vector3::Forward(), direction.Normalized()));
        // No roll: right stays level and up leans towards the hint.
        EXPECT_NEAR((q * Vector3::Right()).y, 0, Tolerance);
        EXPECT_GT((q * Vector3::Up()).y, 0);
    }
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::Right()), Quaternion::Euler(0, 90, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation({0, -1, 1}), Quaternion::Euler(45, 0, 0)));
}

TEST(QuaternionTest, LookRotationHonoursAnUpHintAndDegenerateInput) {
    Quaternion rolled = Quaternion::LookRotation(Vector3::Forward(), Vector3::Right());
    EXPECT_TRUE(Near(rolled * Vector3::Forward(), Vector3::Forward()));
    EXPECT_TRUE(Near(rolled * Vector3::Up(), Vector3::Right()));

    EXPECT_EQ(Quaternion::LookRotation(Vector3::Zero()), Quaternion::Identity());
    // Forward parallel to up: still looks the right way, with no NaN.
    for (Vector3 direction : {Vector3::Up(), Vector3::Down() * 2}) {
        Quaternion q = Quaternion::LookRotation(direction);
        EXPECT_TRUE(Unit(q));
        EXPECT_TRUE(Near(q * Vector3::Forward(), direction.Normalized()));
    }
}

TEST(QuaternionTest, FromToRotationTakesTheShortestTurn) {
    struct Case {
        Vector3 from, to;
    };
    const Case cases[] = {
        {Vector3::Forward(), Vector3::Right()},
        {Vector3::Up(), {1, 1, 1}},
        {{2, 0, 0}, {0, 0, 3}},
        {Vector3::Up(), Vector3::Up() * 2},
        {Vector3::Forward(), Vector3::Back()},
        {Vector3::Right(), Vector3::Left()},
        {{1, 2, 3}, {-1, -2, -3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << Show(c.from) << " to " << Show(c.to));
        Quaternion q = Quaternion::FromToRotation(c.from, c.to);
        EXPECT_TRUE(Unit(q));
        EXPECT_TRUE(Near(q * c.from.Normalized(), c.to.Normalized()));
        EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), q), Vector3::Angle(c.from, c.to), 1e-3f);
    }
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::Zero(), Vector3::Up()), Quaternion::Identity());
}

TEST(QuaternionTest, AngleMeasuresTheRotationBetweenTwoOrientations) {
    Quaternion q = Quaternion::Euler(10, 20, 30);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::AngleAxis(90, Vector3::Right())), 90, 1e-4f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::AngleAxis(270, Vector3::Up())), 90, 1e-4f);
    EXPECT_NEAR(Quaternion::Angle(q, q * Quaternion::AngleAxis(0.01f, Vector3::Up())), 0.01f, 1e-4f);
    EXPECT_NEAR(Quaternion::Angle(q, {-q.x, -q.y, -q.z, -q.w}), 0, 1e-4f);
}

TEST(QuaternionTest, SlerpMovesAtConstantSpeedAlongTheShortArc) {
    Quaternion a = Quaternion::Identity();
    Quaternion b = Quaternion::AngleAxis(120, Vector3::Up());
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0), a));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 1), b));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::AngleAxis(60, Vector3::Up())));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.25f), Quaternion::AngleAxis(30, Vector3::Up())));
    EXPECT_TRUE(Unit(Quaternion::Slerp(a, b, 0.3f)));
    // 270 degrees one way is 90 the other: the midpoint is at -45.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, Quaternion::AngleAxis(270, Vector3::Up()), 0.5f),
                             Quaternion::AngleAxis(-45, Vector3::Up())));
    // Very close rotations take the linear path and still land on the arc.
    Quaternion near = Quaternion::AngleAxis(1, Vector3::Right());
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, near, 0.5f), Quaternion::AngleAxis(0.5f, Vector3::Right())));
}

TEST(QuaternionTest, SlerpClampsAndSlerpUnclampedExtrapolates) {
    Quaternion a = Quaternion::Identity();
    Quaternion b = Quaternion::AngleAxis(60, Vector3::Up());
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 2), b));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, -1), a));
    EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(a, b, 2), Quaternion::AngleAxis(120, Vector3::Up())));
    EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(a, b, -0.5f), Quaternion::AngleAxis(-30, Vector3::Up())));
}

TEST(QuaternionTest, LerpStaysUnitAndOnTheShortArc) {
    Quaternion a = Quaternion::Identity();
    Quaternion b = Quaternion::AngleAxis(270, Vector3::Up());
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, b, 0), a));
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, b, 5), b));
    Quaternion middle = Quaternion::Lerp(a, b, 0.5f);
    EXPECT_TRUE(Unit(middle));
    // Symmetric, so the midpoint matches Slerp's.
    EXPECT_TRUE(SameRotation(middle, Quaternion::AngleAxis(-45, Vector3::Up())));
}

TEST(QuaternionTest, RotateTowardsStepsByAtMostTheGivenAngle) {
    Quaternion from = Quaternion::Euler(0, 10, 0);
    Quaternion to = Quaternion::Euler(0, 100, 0);
    Quaternion step = Quaternion::RotateTowards(from, to, 30);
    EXPECT_NEAR(Quaternion::Angle(from, step), 30, 1e-3f);
    EXPECT_TRUE(SameRotation(step, Quaternion::Euler(0, 40, 0)));
    EXPECT_EQ(Quaternion::RotateTowards(from, to, 200), to);
    // Reaching the target gives it back as it was, even when the short arc runs to -target.
    Quaternion across = Quaternion::AngleAxis(270, Vector3::Up());
    EXPECT_EQ(Quaternion::RotateTowards(Quaternion::Identity(), across, 200), across);
    EXPECT_EQ(Quaternion::RotateTowards(to, to, 5), to);
}

TEST(QuaternionTest, NormalizedScalesToUnitOrFallsBackToIdentity) {
    Quaternion scaled = Quaternion::Euler(10, 20, 30);
    scaled = {scaled.x * 3, scaled.y * 3, scaled.z * 3, scaled.w * 3};
    EXPECT_TRUE(Unit(scaled.Normalized()));
    EXPECT_TRUE(SameRotation(scaled.Normalized(), Quaternion::Euler(10, 20, 30)));
    EXPECT_EQ((Quaternion{0, 0, 0, 0}).Normalized(), Quaternion::Identity());
}

// ---- Matrix4x4 ----

struct TransformCase {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
};

const TransformCase transforms[] = {
    {{0, 0, 0}, Quaternion::Identity(), {1, 1, 1}},
    {{1, 2, 3}, Quaternion::Euler(0, 90, 0), {1, 1, 1}},
    {{-4, 0.5f, 10}, Quaternion::Euler(30, -60, 15), {2, 0.5f, 3}},
    {{5, -5, 5}, Quaternion::AngleAxis(200, {1, 1, 0}), {-1, 2, 2}},
};

TEST(MatrixTest, TrsScalesThenRotatesThenMoves) {
    const Vector3 points[] = {{0, 0, 0}, {1, 0, 0}, {0.5f, -2, 3}};
    for (const TransformCase& t : transforms) {
        Matrix4x4 trs = Matrix4x4::TRS(t.position, t.rotation, t.scale);
        EXPECT_EQ(trs.GetPosition(), t.position);
        for (Vector3 p : points) {
            SCOPED_TRACE(testing::Message() << "TRS" << Show(t.position) << Show(t.rotation) << Show(t.scale)
                                            << " at " << Show(p));
            Vector3 expected = t.position + t.rotation * Vector3::Scale(t.scale, p);
            EXPECT_TRUE(Near(trs.MultiplyPoint(p), expected, 1e-4f));
            EXPECT_TRUE(Near(trs.MultiplyPoint3x4(p), expected, 1e-4f));
            EXPECT_TRUE(Near(trs.MultiplyVector(p), t.rotation * Vector3::Scale(t.scale, p), 1e-4f));
        }
        EXPECT_TRUE(Near(trs, Matrix4x4::Translate(t.position) * Matrix4x4::Rotate(t.rotation) *
                                  Matrix4x4::Scale(t.scale)));
    }
}

TEST(MatrixTest, InverseOfTrsUndoesIt) {
    for (const TransformCase& t : transforms) {
        SCOPED_TRACE(testing::Message() << "TRS" << Show(t.position) << Show(t.rotation) << Show(t.scale));
        Matrix4x4 trs = Matrix4x4::TRS(t.position, t.rotation, t.scale);
        Matrix4x4 inverse = trs.Inverse();
        EXPECT_TRUE(Near(inverse * trs, Matrix4x4::Identity()));
        EXPECT_TRUE(Near(trs * inverse, Matrix4x4::Identity()));
        Vector3 p{3, -1, 2};
        EXPECT_TRUE(Near(inverse.MultiplyPoint(trs.MultiplyPoint(p)), p, 1e-4f));
    }
}

TEST(MatrixTest, InverseOfASingularMatrixIsZero) {
    Matrix4x4 flat = Matrix4x4::Scale({1, 0, 1});
    EXPECT_TRUE(Near(flat.Inverse(), Matrix4x4{{}}, 0));
}

TEST(MatrixTest, ProductAppliesTheRightOperandFirst) {
    Vector3 offset{10, 0, 0};
    Quaternion yaw = Quaternion::Euler(0, 90, 0);
    Vector3 p = Vector3::Forward();
    EXPECT_TRUE(Near((Matrix4x4::Translate(offset) * Matrix4x4::Rotate(yaw)).MultiplyPoint(p), {11, 0, 0}));
    EXPECT_TRUE(Near((Matrix4x4::Rotate(yaw) * Matrix4x4::Translate(offset)).MultiplyPoint(p), {1, 0, -10}));
}

TEST(MatrixTest, StorageIsColumnMajorAndTransposeSwapsIt) {
    Matrix4x4 translate = Matrix4x4::Translate({7, 8, 9});
    EXPECT_EQ(translate.m[12], 7);
    EXPECT_EQ(translate.m[13], 8);
    EXPECT_EQ(translate.m[14], 9);
    EXPECT_EQ(translate(0, 3), 7);
    Matrix4x4 transposed = translate.Transpose();
    EXPECT_EQ(transposed(3, 0), 7);
    EXPECT_EQ(transposed(3, 2), 9);
    EXPECT_EQ(transposed(0, 3), 0);
    EXPECT_EQ(transposed.GetPosition(), Vector3::Zero());
}

TEST(MatrixTest, PerspectiveMapsTheFrustumOntoTheUnitCube) {
    const float fov = 60;
    const float aspect = 16.0f / 9.0f;
    const float near = 0.3f;
    const float far = 1000;
    Matrix4x4 projection = Matrix4x4::Perspective(fov, aspect, near, far);
    float halfHeight = std::tan(fov * 0.5f * Mathf::Deg2Rad);

    EXPECT_NEAR(projection.MultiplyPoint({0, 0, near}).z, -1, 1e-4f);
    EXPECT_NEAR(projection.MultiplyPoint({0, 0, far}).z, 1, 1e-4f);
    float depth = 20;
    EXPECT_TRUE(Near(projection.MultiplyPoint({aspect * halfHeight * depth, -halfHeight * depth, depth}),
                     {1, -1, projection.MultiplyPoint({0, 0, depth}).z}, 1e-4f));
    // Depth grows with distance.
    EXPECT_LT(projection.MultiplyPoint({0, 0, 10}).z, projection.MultiplyPoint({0, 0, 20}).z);
}

TEST(MatrixTest, OrthoMapsTheBoxOntoTheUnitCube) {
    Matrix4x4 projection = Matrix4x4::Ortho(-4, 6, -1, 3, 0.5f, 100);
    EXPECT_TRUE(Near(projection.MultiplyPoint({-4, -1, 0.5f}), {-1, -1, -1}));
    EXPECT_TRUE(Near(projection.MultiplyPoint({6, 3, 100}), {1, 1, 1}));
    EXPECT_TRUE(Near(projection.MultiplyPoint({1, 1, 50.25f}), {0, 0, 0}));
}

} // namespace
