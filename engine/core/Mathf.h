#pragma once
// Mathf: float helpers shared by the math types and by gameplay code.
// Angles are in degrees wherever a name does not say radians.

#include <cmath>

namespace Engine::Mathf {

inline constexpr float PI = 3.14159265358979323846f;
// Multiply degrees by Deg2Rad to get radians, and radians by Rad2Deg to get degrees.
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
// Lengths at or below Epsilon count as zero (normalising, projecting).
inline constexpr float Epsilon = 1e-5f;

constexpr float Clamp(float value, float min, float max) {
    return value < min ? min : (value > max ? max : value);
}

constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

// a + (b - a) * t for any t.
constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

// a + (b - a) * t with t clamped to [0, 1].
constexpr float Lerp(float a, float b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }

// Where value lies from a to b as a fraction clamped to [0, 1]; 0 when a == b.
constexpr float InverseLerp(float a, float b, float value) {
    return a == b ? 0.0f : Clamp01((value - a) / (b - a));
}

// Whether a and b differ by at most Epsilon, taken relative to their size once that exceeds 1.
inline bool Approximately(float a, float b) {
    float size = std::fmax(1.0f, std::fmax(std::fabs(a), std::fabs(b)));
    return std::fabs(a - b) <= Epsilon * size;
}

// t wrapped into [0, length), also for negative t; length > 0.
inline float Repeat(float t, float length) {
    float wrapped = t - std::floor(t / length) * length;
    // Rounding can land exactly on length or just below zero; both mean the start of the range.
    return wrapped >= length || wrapped < 0.0f ? 0.0f : wrapped;
}

// t bounced back and forth between 0 and length; length > 0.
inline float PingPong(float t, float length) {
    return length - std::fabs(Repeat(t, 2.0f * length) - length);
}

// current moved towards target by at most maxDelta, never past it.
inline float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) {
        return target;
    }
    return current + (target > current ? maxDelta : -maxDelta);
}

// Hermite interpolation from from to to: eases in and out, t clamped to [0, 1].
constexpr float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3.0f - 2.0f * t));
}

// 1 for zero and positive values, -1 for negative ones.
constexpr float Sign(float value) { return value >= 0.0f ? 1.0f : -1.0f; }

} // namespace Engine::Mathf
