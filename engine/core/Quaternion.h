#pragma once
// Quaternion: a rotation in the engine's left-handed frame (+X right, +Y up, +Z forward).
// A positive angle about an axis turns clockwise as seen from the axis's tip, so a positive
// turn about Up takes Forward to Right. Angles are in degrees. Every operation except
// Normalized() expects unit quaternions.

#include "engine/core/Vector3.h"

namespace Engine {

struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    static constexpr Quaternion Identity() { return {0, 0, 0, 1}; }

    // The rotation by z degrees about Forward, then x about Right, then y about Up.
    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    // The rotation by angle degrees about axis (any length); identity for a zero axis.
    static Quaternion AngleAxis(float angle, Vector3 axis);
    // The rotation that turns Forward to forward and Up as near to up as it can; identity when
    // forward is zero, and the shortest turn from Forward when up is parallel to forward.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());
    // The shortest rotation that turns the direction from into the direction to; identity when
    // either is zero.
    static Quaternion FromToRotation(Vector3 from, Vector3 to);
    // The inverse rotation.
    static Quaternion Inverse(Quaternion rotation);
    static constexpr float Dot(Quaternion a, Quaternion b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // The angle in degrees, in [0, 180], of the rotation that takes a to b.
    static float Angle(Quaternion a, Quaternion b);
    // The rotation t of the way from a to b along the shortest arc at constant speed, t clamped
    // to [0, 1].
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    // Slerp that extrapolates for t outside [0, 1].
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    // A cheaper Slerp: normalised component interpolation along the shortest arc, t clamped to [0, 1].
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    // from turned towards to by at most maxDegreesDelta, never past it.
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);

    // The Euler angles (x, y, z) in degrees, each in [0, 360), such that Euler of them gives
    // this rotation; at x = +-90 the whole turn about the vertical goes to y and z is 0.
    Vector3 EulerAngles() const;
    // This quaternion scaled to length 1, or identity when its length is at most Mathf::Epsilon.
    Quaternion Normalized() const;

    // Exact comparison of the components; q and -q are the same rotation yet compare unequal,
    // so compare rotations with Angle.
    constexpr bool operator==(const Quaternion&) const = default;
};

// The composed rotation: a * b applies b first, then a.
Quaternion operator*(Quaternion a, Quaternion b);
// v rotated by rotation.
Vector3 operator*(Quaternion rotation, Vector3 v);

} // namespace Engine
