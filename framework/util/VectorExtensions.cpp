#include "framework/util/VectorExtensions.h"

#include <cmath>

#include "engine/core/Exceptions.h"
#include "engine/core/Mathf.h"

namespace Korvo {

using Engine::Vector3;

namespace {

constexpr float Epsilon = 0.0001f;

// The nearest point to p on the curve t -> curve(t), t in [0, 1], which starts at `start`.
template <class Curve>
CurveSplit SearchNearest(const Curve& curve, Vector3 start, Vector3 p, int iterations, int splits) {
    if (iterations < 0) {
        throw Engine::ArgumentError("iterations must not be negative");
    }
    const float step = 1.0f / static_cast<float>(iterations + 2);
    const float end = 1.0f - step / 2.0f;
    auto distSq = [&p](Vector3 point) { return VectorExtensions::DistanceSq(point, p); };

    float bestT = 0.0f;
    Vector3 bestPoint = start;
    float bestDistSq = distSq(start);
    for (float t = step; t < end; t += step) {
        const Vector3 point = curve(t);
        const float d = distSq(point);
        if (d < bestDistSq) {
            bestT = t;
            bestPoint = point;
            bestDistSq = d;
        }
    }

    float lo = Engine::Mathf::Clamp01(bestT - step);
    float hi = Engine::Mathf::Clamp01(bestT + step);
    float dLo = distSq(curve(lo));
    float dHi = distSq(curve(hi));
    for (int i = 0; i < splits; ++i) {
        float mLo = lo + (bestT - lo) * 0.5f;
        float mHi = hi + (bestT - hi) * 0.5f;
        const float dmLo = distSq(curve(mLo));
        const float dmHi = distSq(curve(mHi));
        const bool loCloser = dmLo < dLo;
        const bool hiCloser = dmHi < dHi;
        if (loCloser && hiCloser) {
            dLo = dmLo;
            dHi = dmHi;
        } else {
            if (loCloser) {
                dLo = dmLo;
            } else {
                mLo = lo;
            }
            if (hiCloser) {
                dHi = dmHi;
            } else {
                mHi = hi;
            }
            bestT = mLo + (mHi - mLo) * 0.5f;
            bestPoint = curve(bestT);
            bestDistSq = distSq(bestPoint);
        }
        lo = mLo;
        hi = mHi;
    }
    return {bestPoint, bestDistSq, bestT};
}

} // namespace

Vector3 VectorExtensions::CalculateBezierBlend3(Vector3 a, Vector3 b, Vector3 c, float t) {
    t = Engine::Mathf::Clamp01(t);
    const Vector3 ab = a + (b - a) * t;
    const Vector3 bc = b + (c - b) * t;
    return ab + (bc - ab) * t;
}

Vector3 VectorExtensions::CalculateBezierBlend4(Vector3 a, Vector3 b, Vector3 c, Vector3 d, float t) {
    t = Engine::Mathf::Clamp01(t);
    const Vector3 ab = a + (b - a) * t;
    const Vector3 bc = b + (c - b) * t;
    const Vector3 cd = c + (d - c) * t;
    const Vector3 abc = ab + (bc - ab) * t;
    const Vector3 bcd = bc + (cd - bc) * t;
    return abc + (bcd - abc) * t;
}

float VectorExtensions::CalculateCatmulT(float s, float t, Vector3 p0, Vector3 p1) {
    return t + std::pow((p1 - p0).Magnitude(), s);
}

Vector3 VectorExtensions::CalculateCatmulBlend(float t, float t0, float t1, float t2, float t3, Vector3 p0, Vector3 p1,
                                               Vector3 p2, Vector3 p3) {
    const Vector3 a1 = ((t1 - t) * p0 + (t - t0) * p1) / (t1 - t0);
    const Vector3 a2 = ((t2 - t) * p1 + (t - t1) * p2) / (t2 - t1);
    const Vector3 a3 = ((t3 - t) * p2 + (t - t2) * p3) / (t3 - t2);
    const Vector3 b1 = ((t2 - t) * a1 + (t - t0) * a2) / (t2 - t0);
    const Vector3 b2 = ((t3 - t) * a2 + (t - t1) * a3) / (t3 - t1);
    return ((t2 - t) * b1 + (t - t1) * b2) / (t2 - t1);
}

Vector3 VectorExtensions::CalculateCatmulBlend(float s, float t, Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3) {
    const float t0 = 0.0f;
    const float t1 = CalculateCatmulT(s, t0, p0, p1);
    const float t2 = CalculateCatmulT(s, t1, p1, p2);
    const float t3 = CalculateCatmulT(s, t2, p2, p3);
    return CalculateCatmulBlend(t1 + (t2 - t1) * t, t0, t1, t2, t3, p0, p1, p2, p3);
}

CurveSplit VectorExtensions::CalculateBezierSplit3(Vector3 a, Vector3 b, Vector3 c, Vector3 p, int iterations,
                                                   int splits) {
    return SearchNearest([&](float t) { return CalculateBezierBlend3(a, b, c, t); }, a, p, iterations, splits);
}

CurveSplit VectorExtensions::CalculateBezierSplit4(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 p,
                                                   int iterations, int splits) {
    return SearchNearest([&](float t) { return CalculateBezierBlend4(a, b, c, d, t); }, a, p, iterations, splits);
}

CurveSplit VectorExtensions::CalculateCatmulSplit(float s, Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 p,
                                                  int iterations, int splits) {
    return SearchNearest([&](float t) { return CalculateCatmulBlend(s, t, a, b, c, d); }, b, p, iterations, splits);
}

float VectorExtensions::CalculateBezierTween3(Vector3 a, Vector3 b, Vector3 c, Vector3 p, int iterations,
                                              int splits) {
    return CalculateBezierSplit3(a, b, c, p, iterations, splits).t;
}

float VectorExtensions::CalculateBezierTween4(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 p, int iterations,
                                              int splits) {
    return CalculateBezierSplit4(a, b, c, d, p, iterations, splits).t;
}

bool VectorExtensions::IsNaN(Vector3 v) {
    return !std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z);
}

float VectorExtensions::DistanceSq(Vector3 a, Vector3 b) { return (a - b).SqrMagnitude(); }

float VectorExtensions::CalculateSegmentTweenUnclamped(Vector3 a, Vector3 b, Vector3 o) {
    const Vector3 ab = b - a;
    const float lengthSq = ab.SqrMagnitude();
    return lengthSq == 0.0f ? 0.0f : Vector3::Dot(o - a, ab) / lengthSq;
}

float VectorExtensions::CalculateSegmentTween(Vector3 a, Vector3 b, Vector3 o) {
    return Engine::Mathf::Clamp01(CalculateSegmentTweenUnclamped(a, b, o));
}

Vector3 VectorExtensions::CalculateSegmentPoint(Vector3 a, Vector3 b, Vector3 o) {
    const float tween = CalculateSegmentTweenUnclamped(a, b, o);
    if (tween <= 0.0f) {
        return a;
    }
    if (tween >= 1.0f) {
        return b;
    }
    return a + (b - a) * tween;
}

Vector3 VectorExtensions::CalculateSegmentPoint(Vector3 a, Vector3 b, Vector3 o, float tmin, float tmax) {
    return a + (b - a) * Engine::Mathf::Clamp(CalculateSegmentTweenUnclamped(a, b, o), tmin, tmax);
}

bool VectorExtensions::CalculateSegmentPlanePoint(Vector3 a, Vector3 b, const Engine::Plane& plane, Vector3& point) {
    const float along = Vector3::Dot(plane.normal, b - a);
    if (along == 0.0f) {
        point = a;
        return false;
    }
    const float x = (-plane.distance - Vector3::Dot(plane.normal, a)) / along;
    point = a + (b - a) * x;
    return x >= 0.0f && x <= 1.0f;
}

bool VectorExtensions::ClosestPointsOnTwoLines(Vector3 p1, Vector3 d1, Vector3& c1, Vector3 p2, Vector3 d2,
                                               Vector3& c2) {
    const float a = Vector3::Dot(d1, d1);
    const float e = Vector3::Dot(d2, d2);
    const float bd = Vector3::Dot(d1, d2);
    const float den = a * e - bd * bd;
    if (den > -Epsilon && den < Epsilon) {
        c1 = p1;
        c2 = p2;
        return false;
    }
    const Vector3 r = p1 - p2;
    const float c = Vector3::Dot(d1, r);
    const float f = Vector3::Dot(d2, r);
    const float s = (bd * f - c * e) / den;
    const float u = (a * f - bd * c) / den;
    c1 = p1 + d1 * s;
    c2 = p2 + d2 * u;
    return true;
}

float VectorExtensions::ClosestPointsOnTwoSegments(Vector3 p1, Vector3 q1, float& t1, Vector3& c1, Vector3 p2,
                                                   Vector3 q2, float& t2, Vector3& c2) {
    using Engine::Mathf::Clamp01;
    const Vector3 d1 = q1 - p1;
    const Vector3 d2 = q2 - p2;
    const Vector3 r = p1 - p2;
    const float a = Vector3::Dot(d1, d1);
    const float e = Vector3::Dot(d2, d2);
    const float f = Vector3::Dot(d2, r);
    if (a <= Epsilon && e <= Epsilon) {
        t1 = 0.0f;
        t2 = 0.0f;
    } else if (a <= Epsilon) {
        t1 = 0.0f;
        t2 = Clamp01(f / e);
    } else {
        const float c = Vector3::Dot(d1, r);
        if (e <= Epsilon) {
            t2 = 0.0f;
            t1 = Clamp01(-c / a);
        } else {
            const float bd = Vector3::Dot(d1, d2);
            const float den = a * e - bd * bd;
            t1 = den > Epsilon ? Clamp01((bd * f - c * e) / den) : 0.0f;
            t2 = (bd * t1 + f) / e;
            if (t2 < 0.0f) {
                t2 = 0.0f;
                t1 = Clamp01(-c / a);
            } else if (t2 > 1.0f) {
                t2 = 1.0f;
                t1 = Clamp01((bd - c) / a);
            }
        }
    }
    c1 = p1 + d1 * t1;
    c2 = p2 + d2 * t2;
    return DistanceSq(c1, c2);
}

float VectorExtensions::ClosestPointsOnTwoSegments(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2, Vector3& c2) {
    float t1 = 0.0f;
    float t2 = 0.0f;
    Vector3 c1;
    return ClosestPointsOnTwoSegments(p1, q1, t1, c1, p2, q2, t2, c2);
}

Vector3 VectorExtensions::AveragePoint(std::span<const Vector3> points) {
    if (points.empty()) {
        return Vector3::Zero();
    }
    Vector3 sum;
    for (const Vector3& point : points) {
        sum += point;
    }
    return sum / static_cast<float>(points.size());
}

} // namespace Korvo
