#pragma once
// VectorExtensions: Bézier and Catmull-Rom curves with nearest-point searches on them, and
// segment, line and plane geometry on 3-component vectors.

#include <span>

#include "engine/core/Plane.h"
#include "engine/core/Vector3.h"

namespace Korvo {

// The result of a nearest-point search on a curve.
struct CurveSplit {
    Engine::Vector3 point;
    // The squared distance from the query point to `point`.
    float distSq = 0;
    // The curve parameter of `point`.
    float t = 0;
};

class VectorExtensions {
public:
    // The quadratic Bézier curve through a and c with control point b, at t clamped to [0, 1].
    static Engine::Vector3 CalculateBezierBlend3(Engine::Vector3 a, Engine::Vector3 b, Engine::Vector3 c, float t);
    // The cubic Bézier curve from a to d with control points b and c, at t clamped to [0, 1].
    static Engine::Vector3 CalculateBezierBlend4(Engine::Vector3 a, Engine::Vector3 b, Engine::Vector3 c,
                                                 Engine::Vector3 d, float t);

    // The knot after t of a Catmull-Rom spline with parameterisation exponent s (0 uniform,
    // 0.5 centripetal, 1 chordal): t + |p1 - p0|^s.
    static float CalculateCatmulT(float s, float t, Engine::Vector3 p0, Engine::Vector3 p1);
    // The Catmull-Rom spline with knots t0..t3 at control points p0..p3, at parameter t.
    static Engine::Vector3 CalculateCatmulBlend(float t, float t0, float t1, float t2, float t3, Engine::Vector3 p0,
                                                Engine::Vector3 p1, Engine::Vector3 p2, Engine::Vector3 p3);
    // The segment from p1 (t = 0) to p2 (t = 1) of the Catmull-Rom spline with exponent s
    // through p0..p3; t is not clamped.
    static Engine::Vector3 CalculateCatmulBlend(float s, float t, Engine::Vector3 p0, Engine::Vector3 p1,
                                                Engine::Vector3 p2, Engine::Vector3 p3);

    // The point of a curve nearest to p, searched among the curve's start and `iterations` + 1
    // evenly spaced samples after it, then refined by `splits` halvings of the bracket around
    // the best one. Negative iterations are an argument error.
    static CurveSplit CalculateBezierSplit3(Engine::Vector3 a, Engine::Vector3 b, Engine::Vector3 c, Engine::Vector3 p,
                                            int iterations, int splits);
    static CurveSplit CalculateBezierSplit4(Engine::Vector3 a, Engine::Vector3 b, Engine::Vector3 c, Engine::Vector3 d,
                                            Engine::Vector3 p, int iterations, int splits);
    static CurveSplit CalculateCatmulSplit(float s, Engine::Vector3 a, Engine::Vector3 b, Engine::Vector3 c,
                                           Engine::Vector3 d, Engine::Vector3 p, int iterations, int splits);
    // The t of the corresponding split.
    static float CalculateBezierTween3(Engine::Vector3 a, Engine::Vector3 b, Engine::Vector3 c, Engine::Vector3 p,
                                       int iterations, int splits);
    static float CalculateBezierTween4(Engine::Vector3 a, Engine::Vector3 b, Engine::Vector3 c, Engine::Vector3 d,
                                       Engine::Vector3 p, int iterations, int splits);

    // True when any component is NaN or infinite.
    static bool IsNaN(Engine::Vector3 v);
    static float DistanceSq(Engine::Vector3 a, Engine::Vector3 b);

    // Where the projection of o falls on the line through a and b, as a fraction of a to b
    // (0 for a == b).
    static float CalculateSegmentTweenUnclamped(Engine::Vector3 a, Engine::Vector3 b, Engine::Vector3 o);
    // The unclamped tween clamped to [0, 1].
    static float CalculateSegmentTween(Engine::Vector3 a, Engine::Vector3 b, Engine::Vector3 o);
    // The point of segment ab nearest to o.
    static Engine::Vector3 CalculateSegmentPoint(Engine::Vector3 a, Engine::Vector3 b, Engine::Vector3 o);
    // The point of the line through a and b nearest to o, with its tween clamped to [tmin, tmax].
    static Engine::Vector3 CalculateSegmentPoint(Engine::Vector3 a, Engine::Vector3 b, Engine::Vector3 o, float tmin,
                                                 float tmax);
    // Sets point to where the line through a and b meets the plane and answers whether that is
    // on the segment; a segment parallel to the plane answers false with point = a.
    static bool CalculateSegmentPlanePoint(Engine::Vector3 a, Engine::Vector3 b, const Engine::Plane& plane,
                                           Engine::Vector3& point);

    // The closest points c1 and c2 of the lines p1 + s d1 and p2 + u d2; for (nearly) parallel
    // lines answers false with c1 = p1 and c2 = p2.
    static bool ClosestPointsOnTwoLines(Engine::Vector3 p1, Engine::Vector3 d1, Engine::Vector3& c1, Engine::Vector3 p2,
                                        Engine::Vector3 d2, Engine::Vector3& c2);
    // The squared distance between the closest points c1 = p1 + (q1 - p1) t1 and
    // c2 = p2 + (q2 - p2) t2 of segments p1q1 and p2q2.
    static float ClosestPointsOnTwoSegments(Engine::Vector3 p1, Engine::Vector3 q1, float& t1, Engine::Vector3& c1,
                                            Engine::Vector3 p2, Engine::Vector3 q2, float& t2, Engine::Vector3& c2);
    // The same, reporting only c2.
    static float ClosestPointsOnTwoSegments(Engine::Vector3 p1, Engine::Vector3 q1, Engine::Vector3 p2,
                                            Engine::Vector3 q2, Engine::Vector3& c2);

    // The component-wise mean; zero for no points.
    static Engine::Vector3 AveragePoint(std::span<const Engine::Vector3> points);
};

} // namespace Korvo
