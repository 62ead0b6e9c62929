#pragma once
// MathExtensions: small numeric helpers on floats, integers and vectors.

#include <span>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace Korvo {

class MathExtensions {
public:
    // curve.Evaluate(t) while holding the curve's mutex, so that no two threads evaluate one
    // curve at once.
    static float EvaluateSafe(const Engine::AnimationCurve& curve, float t);

    // The Gaussian bell e^(-0.5 (val power)^2): 1 at 0, narrower for larger power.
    static float Gauss(float val, float power);

    // Whether a - b lies strictly within (-tolerance, tolerance).
    static bool NearlyEqual(float a, float b, float tolerance);
    static bool NearlyZero(float v, float tolerance);
    static bool NearlyOne(float v, float tolerance);

    // v clamped to [-1, 1].
    static float Clamp11(float v);
    // Maps [0, 1] onto [-1, 1] (2v - 1), clamped.
    static float Transpose01to11(float v);
    // Maps [-1, 1] onto [0, 1] ((v + 1) / 2), clamped.
    static float Transpose11to01(float v);

    // Whether a and b have the same sign, zero counting as positive.
    static bool SameSign(float a, float b);

    // min when value <= min, else value when value < max, else max.
    static int Clamp(int value, int min, int max);

    // The first of values nearest to target; 0 when there are none.
    static float FindClosestInArray(float target, std::span<const float> values);

    // The cubic Bézier polynomial with control points p0..p3 at t, which is not clamped.
    static Engine::Vector3 GetPointCubic(Engine::Vector3 p0, Engine::Vector3 p1, Engine::Vector3 p2,
                                         Engine::Vector3 p3, float t);

    // The centre of the circle through three points that are not collinear; the chord p1p2 must
    // be neither vertical nor horizontal, and p2p3 not vertical.
    static Engine::Vector2 CalculateCircleCenter(Engine::Vector2 p1, Engine::Vector2 p2, Engine::Vector2 p3);

    // The point of the line through linePnt along lineDir (any length) nearest to pnt; linePnt
    // when lineDir is about zero.
    static Engine::Vector3 NearestPointOnLine(Engine::Vector3 linePnt, Engine::Vector3 lineDir, Engine::Vector3 pnt);
};

} // namespace Korvo
