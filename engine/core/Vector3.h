#pragma once
// Vector3: a 3D vector or point of floats in the engine's left-handed frame:
// +X right, +Y up, +Z forward.

#include "engine/core/Mathf.h"
#include "engine/core/Vector2.h"

namespace Engine {

struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    static constexpr Vector3 Zero() { return {0, 0, 0}; }
    static constexpr Vector3 One() { return {1, 1, 1}; }
    static constexpr Vector3 Up() { return {0, 1, 0}; }
    static constexpr Vector3 Down() { return {0, -1, 0}; }
    static constexpr Vector3 Right() { return {1, 0, 0}; }
    static constexpr Vector3 Left() { return {-1, 0, 0}; }
    static constexpr Vector3 Forward() { return {0, 0, 1}; }
    static constexpr Vector3 Back() { return {0, 0, -1}; }

    // The vector (v.x, v.y, z).
    static constexpr Vector3 FromVector2(Vector2 v, float z = 0) { return {v.x, v.y, z}; }
    // The vector (x, y), dropping z.
    constexpr Vector2 ToVector2() const { return {x, y}; }

    float Magnitude() const;
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    // This vector scaled to length 1, or zero when its length is at most Mathf::Epsilon.
    Vector3 Normalized() const;

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The cross product; in this left-handed frame Cross(Right, Up) is Forward.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b);
    // a + (b - a) * t for any t.
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    // a + (b - a) * t with t clamped to [0, 1].
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    // The component-wise product.
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    // The component-wise minimum.
    static constexpr Vector3 Min(Vector3 a, Vector3 b) {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
    }
    // The component-wise maximum.
    static constexpr Vector3 Max(Vector3 a, Vector3 b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
    }
    // The part of v along onNormal (any length); zero when onNormal is about zero.
    static Vector3 Project(Vector3 v, Vector3 onNormal);
    // The part of v perpendicular to planeNormal (any length).
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal);
    // The unsigned angle between from and to in degrees, in [0, 180]; 0 when either is zero.
    static float Angle(Vector3 from, Vector3 to);
    // Angle(from, to), positive when Cross(from, to) points to axis's side (the left-hand rule):
    // the turn from Forward to Right about Up is +90.
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
    // current moved towards target by at most maxDistanceDelta, never past it.
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta);

    constexpr Vector3& operator+=(Vector3 other) {
        x += other.x;
        y += other.y;
        z += other.z;
        return *this;
    }
    constexpr Vector3& operator-=(Vector3 other) {
        x -= other.x;
        y -= other.y;
        z -= other.z;
        return *this;
    }
    constexpr Vector3& operator*=(float scalar) {
        x *= scalar;
        y *= scalar;
        z *= scalar;
        return *this;
    }
    constexpr Vector3& operator/=(float scalar) {
        x /= scalar;
        y /= scalar;
        z /= scalar;
        return *this;
    }

    // Exact comparison of the components.
    constexpr bool operator==(const Vector3&) const = default;
};

constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Vector3 operator-(Vector3 v) { return {-v.x, -v.y, -v.z}; }
constexpr Vector3 operator*(Vector3 v, float scalar) { return {v.x * scalar, v.y * scalar, v.z * scalar}; }
constexpr Vector3 operator*(float scalar, Vector3 v) { return v * scalar; }
constexpr Vector3 operator/(Vector3 v, float scalar) { return {v.x / scalar, v.y / scalar, v.z / scalar}; }

} // namespace Engine
