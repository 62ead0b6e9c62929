#include <cmath>
#include <limits>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Exceptions.h"
#include "engine/core/Plane.h"
#include "framework/util/VectorExtensions.h"

namespace Engine {
void PrintTo(Vector3 v, std::ostream* out) { *out << "(" << v.x << ", " << v.y << ", " << v.z << ")"; }
} // namespace Engine

namespace {

using Engine::Vector3;
using Korvo::CurveSplit;
using Korvo::VectorExtensions;

testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance = 1e-5f) {
    if (std::fabs(actual.x - expected.x) <= tolerance && std::fabs(actual.y - expected.y) <= tolerance &&
        std::fabs(actual.z - expected.z) <= tolerance) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << testing::PrintToString(actual) << " is not within " << tolerance << " of "
                                       << testing::PrintToString(expected);
}

TEST(VectorExtensionsCurveTest, BezierBlendsAreTheBernsteinPolynomialsWithClampedT) {
    const Vector3 a{0, 0, 0};
    const Vector3 b{1, 2, 0};
    const Vector3 c{3, 2, 1};
    const Vector3 d{4, 0, 2};
    const float t = 0.3f;
    const float u = 1.0f - t;
    EXPECT_TRUE(Near(VectorExtensions::CalculateBezierBlend3(a, b, c, t), u * u * a + 2 * u * t * b + t * t * c));
    EXPECT_TRUE(Near(VectorExtensions::CalculateBezierBlend4(a, b, c, d, t),
                     u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c + t * t * t * d));
    EXPECT_EQ(VectorExtensions::CalculateBezierBlend3(a, b, c, -1.0f), a);
    EXPECT_EQ(VectorExtensions::CalculateBezierBlend3(a, b, c, 2.0f), c);
    EXPECT_EQ(VectorExtensions::CalculateBezierBlend4(a, b, c, d, -0.5f), a);
    EXPECT_EQ(VectorExtensions::CalculateBezierBlend4(a, b, c, d, 3.0f), d);
}

TEST(VectorExtensionsCurveTest, CatmulKnotStepIsTheDistanceToThePowerS) {
    const Vector3 p0{1, 1, 1};
    const Vector3 p1{1, 5, 1};
    EXPECT_FLOAT_EQ(VectorExtensions::CalculateCatmulT(0.0f, 1.0f, p0, p1), 2.0f);
    EXPECT_FLOAT_EQ(VectorExtensions::CalculateCatmulT(0.5f, 1.0f, p0, p1), 3.0f);
    EXPECT_FLOAT_EQ(VectorExtensions::CalculateCatmulT(1.0f, 1.0f, p0, p1), 5.0f);
}

TEST(VectorExtensionsCurveTest, UniformCatmulBlendMatchesTheCatmullRomMatrixForm) {
    const Vector3 p0{0, 0, 0};
    const Vector3 p1{1, 2, 0};
    const Vector3 p2{3, 3, 1};
    const Vector3 p3{4, 1, 2};
    for (float t : {0.0f, 0.25f, 0.5f, 0.9f, 1.0f}) {
        const float t2 = t * t;
        const float t3 = t2 * t;
        const Vector3 expected =
            0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                    (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
        EXPECT_TRUE(Near(VectorExtensions::CalculateCatmulBlend(0.0f, t, p0, p1, p2, p3), expected)) << t;
        EXPECT_TRUE(Near(VectorExtensions::CalculateCatmulBlend(t + 1.0f, 0, 1, 2, 3, p0, p1, p2, p3), expected))
            << t;
    }
}

TEST(VectorExtensionsCurveTest, CentripetalCatmulSegmentRunsFromTheSecondToTheThirdPoint) {
    const Vector3 p0{0, 0, 0};
    const Vector3 p1{1, 0, 0};
    const Vector3 p2{1, 4, 0};
    const Vector3 p3{9, 9, 9};
    EXPECT_TRUE(Near(VectorExtensions::CalculateCatmulBlend(0.5f, 0.0f, p0, p1, p2, p3), p1));
    EXPECT_TRUE(Near(VectorExtensions::CalculateCatmulBlend(0.5f, 1.0f, p0, p1, p2, p3), p2));
}

// B(t) = (2t, 0, 0) and the query point (1.3, 1, 0), whose nearest point is at t = 0.65.
// With iterations = 10 the samples are k/12; the best is 8/12 and the bracket 7/12..9/12.
class VectorExtensionsLineSearchTest : public testing::Test {
protected:
    CurveSplit Search(int splits) const {
        return VectorExtensions::CalculateBezierSplit3({0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {1.3f, 1, 0}, 10, splits);
    }
    static float DistSqAt(float t) { return (2.0f * t - 1.3f) * (2.0f * t - 1.3f) + 1.0f; }
};

TEST_F(VectorExtensionsLineSearchTest, WithoutSplitsTheBestSampleIsReturned) {
    const CurveSplit split = Search(0);
    EXPECT_NEAR(split.t, 8.0f / 12.0f, 1e-6f);
    EXPECT_TRUE(Near(split.point, {16.0f / 12.0f, 0, 0}));
    EXPECT_NEAR(split.distSq, DistSqAt(8.0f / 12.0f), 1e-5f);
}

TEST_F(VectorExtensionsLineSearchTest, TheBestPointStaysWhileBothBracketMidpointsComeCloser) {
    // Split 1 tries 7.5/12 and 8.5/12, split 2 tries 31/48 and 33/48: all closer than the ends.
    for (int splits : {1, 2}) {
        EXPECT_NEAR(Search(splits).t, 8.0f / 12.0f, 1e-6f) << splits;
    }
}

TEST_F(VectorExtensionsLineSearchTest, ASideThatStopsImprovingKeepsItsEndAndTheBestMovesToTheMiddle) {
    // Split 3 tries 63/96 (farther than 31/48, so the low end stays at 31/48) and 65/96
    // (closer): the best becomes the middle of 31/48..65/96, 127/192.
    const CurveSplit split = Search(3);
    EXPECT_NEAR(split.t, 127.0f / 192.0f, 1e-6f);
    EXPECT_TRUE(Near(split.point, {127.0f / 96.0f, 0, 0}));
    EXPECT_NEAR(split.distSq, DistSqAt(127.0f / 192.0f), 1e-5f);
}

TEST(VectorExtensionsCurveTest, WithoutSplitsTheCurvesStartWinsWhenNoSampleIsCloser) {
    const CurveSplit bezier = VectorExtensions::CalculateBezierSplit4({0, 0, 0}, {1, 1, 0}, {2, 1, 0}, {3, 0, 0},
                                                                      {-1, 0, 0}, 5, 0);
    EXPECT_EQ(bezier.t, 0.0f);
    EXPECT_EQ(bezier.point, Vector3(0, 0, 0));
    EXPECT_FLOAT_EQ(bezier.distSq, 1.0f);

    const CurveSplit catmul = VectorExtensions::CalculateCatmulSplit(0.5f, {0, 0, 0}, {1, 0, 0}, {2, 0, 0},
                                                                     {3, 0, 0}, {0, 0, 0}, 5, 0);
    EXPECT_EQ(catmul.t, 0.0f);
    EXPECT_EQ(catmul.point, Vector3(1, 0, 0));
    EXPECT_FLOAT_EQ(catmul.distSq, 1.0f);
}

TEST(VectorExtensionsCurveTest, ASplitTakesTheBracketMiddleEvenWhenItIsFarther) {
    // The segment is (1 + t, 0, 0) and the start is nearest. With samples k/7, the bracket is
    // 0..1/7; its low midpoint is 0 again (no closer), its high one 1/14 (closer), so the best
    // moves to the middle of 0..1/14.
    const CurveSplit split = VectorExtensions::CalculateCatmulSplit(0.5f, {0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0},
                                                                    {0, 0, 0}, 5, 1);
    EXPECT_NEAR(split.t, 1.0f / 28.0f, 1e-6f);
    EXPECT_TRUE(Near(split.point, {29.0f / 28.0f, 0, 0}));
    EXPECT_NEAR(split.distSq, (29.0f / 28.0f) * (29.0f / 28.0f), 1e-5f);
}

TEST(VectorExtensionsCurveTest, CatmulSearchFindsTheNearestPointOfTheMiddleSegment) {
    // Evenly spaced collinear points: the segment is (1 + t, 0, 0).
    const CurveSplit split = VectorExtensions::CalculateCatmulSplit(0.5f, {0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0},
                                                                    {1.25f, 2, 0}, 2, 10);
    EXPECT_NEAR(split.t, 0.25f, 1e-5f);
    EXPECT_TRUE(Near(split.point, {1.25f, 0, 0}));
    EXPECT_NEAR(split.distSq, 4.0f, 1e-5f);
}

TEST(VectorExtensionsCurveTest, RefinedSearchOnACurveLandsNearTheTrueNearestPoint) {
    const Vector3 a{0, 0, 0};
    const Vector3 b{1, 2, 0};
    const Vector3 c{3, 0, 1};
    const Vector3 p{0.6f, 1.4f, 0.5f};
    float bestT = 0.0f;
    float bestDistSq = std::numeric_limits<float>::max();
    for (int i = 0; i <= 100000; ++i) {
        const float t = static_cast<float>(i) / 100000.0f;
        const float distSq = VectorExtensions::DistanceSq(VectorExtensions::CalculateBezierBlend3(a, b, c, t), p);
        if (distSq < bestDistSq) {
            bestT = t;
            bestDistSq = distSq;
        }
    }
    const CurveSplit split = VectorExtensions::CalculateBezierSplit3(a, b, c, p, 20, 30);
    EXPECT_NEAR(split.t, bestT, 0.01f);
    EXPECT_NEAR(split.distSq, bestDistSq, 1e-3f);
    EXPECT_TRUE(Near(split.point, VectorExtensions::CalculateBezierBlend3(a, b, c, split.t)));
    EXPECT_FLOAT_EQ(split.distSq, VectorExtensions::DistanceSq(split.point, p));
    EXPECT_EQ(VectorExtensions::CalculateBezierTween3(a, b, c, p, 20, 30), split.t);

    const Vector3 d{4, 1, 0};
    EXPECT_EQ(VectorExtensions::CalculateBezierTween4(a, b, c, d, p, 20, 30),
              VectorExtensions::CalculateBezierSplit4(a, b, c, d, p, 20, 30).t);
}

TEST(VectorExtensionsCurveTest, NegativeIterationsAreAnArgumentError) {
    EXPECT_THROW(VectorExtensions::CalculateBezierSplit3({}, {}, {1, 0, 0}, {}, -1, 0), Engine::ArgumentError);
}

TEST(VectorExtensionsGeometryTest, IsNaNFlagsNaNAndInfiniteComponents) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_FALSE(VectorExtensions::IsNaN({1, -2, 3e30f}));
    for (const Vector3& v : {Vector3{nan, 0, 0}, Vector3{0, nan, 0}, Vector3{0, 0, nan}, Vector3{inf, 0, 0},
                             Vector3{0, -inf, 0}, Vector3{0, 0, inf}}) {
        EXPECT_TRUE(VectorExtensions::IsNaN(v)) << testing::PrintToString(v);
    }
}

TEST(VectorExtensionsGeometryTest, SegmentTweenAndPoint) {
    const Vector3 a{0, 0, 0};
    const Vector3 b{4, 0, 0};
    EXPECT_FLOAT_EQ(VectorExtensions::CalculateSegmentTweenUnclamped(a, b, {1, 3, 0}), 0.25f);
    EXPECT_FLOAT_EQ(VectorExtensions::CalculateSegmentTweenUnclamped(a, b, {-2, 1, 0}), -0.5f);
    EXPECT_FLOAT_EQ(VectorExtensions::CalculateSegmentTweenUnclamped(a, b, {6, 0, 5}), 1.5f);
    EXPECT_FLOAT_EQ(VectorExtensions::CalculateSegmentTween(a, b, {-2, 1, 0}), 0.0f);
    EXPECT_FLOAT_EQ(VectorExtensions::CalculateSegmentTween(a, b, {6, 0, 5}), 1.0f);

    EXPECT_EQ(VectorExtensions::CalculateSegmentPoint(a, b, {1, 3, 0}), Vector3(1, 0, 0));
    EXPECT_EQ(VectorExtensions::CalculateSegmentPoint(a, b, {-2, 1, 0}), a);
    EXPECT_EQ(VectorExtensions::CalculateSegmentPoint(a, b, {6, 0, 5}), b);
    EXPECT_EQ(VectorExtensions::CalculateSegmentPoint(a, b, {6, 0, 5}, -1.0f, 2.0f), Vector3(6, 0, 0));
    EXPECT_EQ(VectorExtensions::CalculateSegmentPoint(a, b, {1, 3, 0}, 0.5f, 0.75f), Vector3(2, 0, 0));

    const Vector3 point{2, 2, 2};
    EXPECT_EQ(VectorExtensions::CalculateSegmentTweenUnclamped(point, point, {5, 5, 5}), 0.0f);
    EXPECT_EQ(VectorExtensions::CalculateSegmentPoint(point, point, {5, 5, 5}), point);
}

TEST(VectorExtensionsGeometryTest, SegmentPlanePoint) {
    const Engine::Plane plane{{0, 1, 0}, -1.0f}; // y = 1
    struct Case {
        Vector3 a, b;
        bool onSegment;
        Vector3 point;
    };
    const Case cases[] = {
        {{1, 0, 2}, {1, 4, 2}, true, {1, 1, 2}},
        {{0, 0, 0}, {0, 1, 0}, true, {0, 1, 0}},
        {{1, 0, 2}, {1, 0.5f, 2}, false, {1, 1, 2}},
        {{0, 2, 0}, {2, 3, 0}, false, {-2, 1, 0}},
        {{3, 0, 0}, {5, 0, 1}, false, {3, 0, 0}},
    };
    for (const Case& c : cases) {
        Vector3 point{-9, -9, -9};
        EXPECT_EQ(VectorExtensions::CalculateSegmentPlanePoint(c.a, c.b, plane, point), c.onSegment)
            << testing::PrintToString(c.a) << " to " << testing::PrintToString(c.b);
        EXPECT_TRUE(Near(point, c.point)) << testing::PrintToString(c.a) << " to " << testing::PrintToString(c.b);
    }
}

TEST(VectorExtensionsGeometryTest, ClosestPointsOnTwoLines) {
    Vector3 c1;
    Vector3 c2;
    EXPECT_TRUE(VectorExtensions::ClosestPointsOnTwoLines({0, 0, 0}, {2, 0, 0}, c1, {3, 1, 5}, {0, 0, 1}, c2));
    EXPECT_TRUE(Near(c1, {3, 0, 0}));
    EXPECT_TRUE(Near(c2, {3, 1, 0}));

    EXPECT_TRUE(VectorExtensions::ClosestPointsOnTwoLines({0, 0, 0}, {1, 1, 0}, c1, {2, 0, 0}, {0, 1, 0}, c2));
    EXPECT_TRUE(Near(c1, {2, 2, 0}));
    EXPECT_TRUE(Near(c2, {2, 2, 0}));
}

TEST(VectorExtensionsGeometryTest, ParallelLinesAnswerFalseWithTheOrigins) {
    const Vector3 p1{1, 2, 3};
    const Vector3 p2{-4, 0, 7};
    // Exactly parallel, opposite, and nearly parallel (A E - B^2 = 0.000025).
    for (const Vector3& d2 : {Vector3{3, 0, 0}, Vector3{-2, 0, 0}, Vector3{1, 0.005f, 0}}) {
        Vector3 c1;
        Vector3 c2;
        EXPECT_FALSE(VectorExtensions::ClosestPointsOnTwoLines(p1, {1, 0, 0}, c1, p2, d2, c2))
            << testing::PrintToString(d2);
        EXPECT_EQ(c1, p1);
        EXPECT_EQ(c2, p2);
    }
}

TEST(VectorExtensionsGeometryTest, ClosestPointsOnTwoSegments) {
    struct Case {
        const char* name;
        Vector3 p1, q1, p2, q2;
        float t1, t2;
        Vector3 c1, c2;
        float distSq;
    };
    const Case cases[] = {
        {"crossing", {-1, 0, 0}, {1, 0, 0}, {0, -1, 1}, {0, 1, 1}, 0.5f, 0.5f, {0, 0, 0}, {0, 0, 1}, 1.0f},
        {"first end clamped", {0, 0, 0}, {1, 0, 0}, {3, -1, 1}, {3, 1, 1}, 1.0f, 0.5f, {1, 0, 0}, {3, 0, 1}, 5.0f},
        {"parallel", {0, 0, 0}, {2, 0, 0}, {1, 1, 0}, {3, 1, 0}, 0.5f, 0.0f, {1, 0, 0}, {1, 1, 0}, 1.0f},
        {"second before its start", {0, 0, 0}, {4, 0, 0}, {1, 1, 0}, {1, 3, 0}, 0.25f, 0.0f, {1, 0, 0}, {1, 1, 0},
         1.0f},
        {"second past its end", {0, 0, 0}, {4, 0, 0}, {1, 3, 0}, {1, 1, 0}, 0.25f, 1.0f, {1, 0, 0}, {1, 1, 0},
         1.0f},
        {"second slanted, before its start", {0, 0, 0}, {4, 0, 0}, {1, 1, 0}, {2, 3, 0}, 0.25f, 0.0f, {1, 0, 0},
         {1, 1, 0}, 1.0f},
        {"second slanted, past its end", {0, 0, 0}, {4, 0, 0}, {0, 3, 0}, {1, 1, 0}, 0.25f, 1.0f, {1, 0, 0},
         {1, 1, 0}, 1.0f},
        {"two points", {1, 2, 3}, {1, 2, 3}, {1, 2, 5}, {1, 2, 5}, 0.0f, 0.0f, {1, 2, 3}, {1, 2, 5}, 4.0f},
        {"first a point", {0, 1, 0}, {0, 1, 0}, {-1, 0, 0}, {3, 0, 0}, 0.0f, 0.25f, {0, 1, 0}, {0, 0, 0}, 1.0f},
        {"second a point", {0, 0, 0}, {0, 0, 4}, {1, 0, 3}, {1, 0, 3}, 0.75f, 0.0f, {0, 0, 3}, {1, 0, 3}, 1.0f},
    };
    for (const Case& c : cases) {
        float t1 = -1;
        float t2 = -1;
        Vector3 c1;
        Vector3 c2;
        const float distSq = VectorExtensions::ClosestPointsOnTwoSegments(c.p1, c.q1, t1, c1, c.p2, c.q2, t2, c2);
        EXPECT_NEAR(distSq, c.distSq, 1e-5f) << c.name;
        EXPECT_NEAR(t1, c.t1, 1e-6f) << c.name;
        EXPECT_NEAR(t2, c.t2, 1e-6f) << c.name;
        EXPECT_TRUE(Near(c1, c.c1)) << c.name;
        EXPECT_TRUE(Near(c2, c.c2)) << c.name;

        Vector3 onlyC2;
        EXPECT_NEAR(VectorExtensions::ClosestPointsOnTwoSegments(c.p1, c.q1, c.p2, c.q2, onlyC2), c.distSq, 1e-5f)
            << c.name;
        EXPECT_TRUE(Near(onlyC2, c.c2)) << c.name;
    }
}

TEST(VectorExtensionsGeometryTest, AveragePointIsTheComponentWiseMean) {
    const std::vector<Vector3> points = {{0, 0, 0}, {2, 4, 6}, {4, 2, 0}};
    EXPECT_EQ(VectorExtensions::AveragePoint(points), Vector3(2, 2, 2));
    EXPECT_EQ(VectorExtensions::AveragePoint({}), Vector3(0, 0, 0));
    EXPECT_FLOAT_EQ(VectorExtensions::DistanceSq({1, 2, 3}, {2, 4, 6}), 14.0f);
}

} // namespace
