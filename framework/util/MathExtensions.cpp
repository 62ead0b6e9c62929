#include "framework/util/MathExtensions.h"

#include <cmath>
#include <mutex>

#include "engine/core/Mathf.h"

namespace Korvo {

float MathExtensions::EvaluateSafe(const Engine::AnimationCurve& curve, float t) {
    const std::lock_guard lock(curve.Mutex());
    return curve.Evaluate(t);
}

float MathExtensions::Gauss(float val, float power) {
    const float x = val * power;
    return std::exp(-0.5f * x * x);
}

bool MathExtensions::NearlyEqual(float a, float b, float tolerance) {
    const float difference = a - b;
    return difference > -tolerance && difference < tolerance;
}

bool MathExtensions::NearlyZero(float v, float tolerance) { return NearlyEqual(v, 0.0f, tolerance); }

bool MathExtensions::NearlyOne(float v, float tolerance) { return NearlyEqual(v, 1.0f, tolerance); }

float MathExtensions::Clamp11(float v) { return Engine::Mathf::Clamp(v, -1.0f, 1.0f); }

float MathExtensions::Transpose01to11(float v) { return Clamp11(2.0f * v - 1.0f); }

float MathExtensions::Transpose11to01(float v) { return Engine::Mathf::Clamp01((v + 1.0f) * 0.5f); }

bool MathExtensions::SameSign(float a, float b) { return (a >= 0.0f) == (b >= 0.0f); }

int MathExtensions::Clamp(int value, int min, int max) {
    if (value <= min) {
        return min;
    }
    return value < max ? value : max;
}

float MathExtensions::FindClosestInArray(float target, std::span<const float> values) {
    float closest = 0.0f;
    float closestDifference = 0.0f;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const float difference = std::fabs(values[i] - target);
        if (i == 0 || difference < closestDifference) {
            closest = values[i];
            closestDifference = difference;
        }
    }
    return closest;
}

Engine::Vector3 MathExtensions::GetPointCubic(Engine::Vector3 p0, Engine::Vector3 p1, Engine::Vector3 p2,
                                              Engine::Vector3 p3, float t) {
    const float u = 1.0f - t;
    return u * u * u * p0 + 3.0f * u * u * t * p1 + 3.0f * u * t * t * p2 + t * t * t * p3;
}

Engine::Vector2 MathExtensions::CalculateCircleCenter(Engine::Vector2 p1, Engine::Vector2 p2, Engine::Vector2 p3) {
    const float ma = (p2.y - p1.y) / (p2.x - p1.x);
    const float mb = (p3.y - p2.y) / (p3.x - p2.x);
    const float x = (ma * mb * (p1.y - p3.y) + mb * (p1.x + p2.x) - ma * (p2.x + p3.x)) / (2.0f * (mb - ma));
    const float y = (p1.y + p2.y) / 2.0f - (x - (p1.x + p2.x) / 2.0f) / ma;
    return {x, y};
}

Engine::Vector3 MathExtensions::NearestPointOnLine(Engine::Vector3 linePnt, Engine::Vector3 lineDir,
                                                   Engine::Vector3 pnt) {
    const Engine::Vector3 direction = lineDir.Normalized();
    return linePnt + direction * Engine::Vector3::Dot(pnt - linePnt, direction);
}

} // namespace Korvo
