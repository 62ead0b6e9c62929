#include "engine/core/Quaternion.h"

#include <cmath>

namespace Engine {

namespace {

// Above this |Dot| two rotations are so close that Slerp's sin(theta) divisor loses precision.
constexpr float SlerpLinearThreshold = 0.9995f;

// The rotation by angle degrees about a unit axis.
Quaternion UnitAxisRotation(float angle, Vector3 axis) {
    float half = angle * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(half);
    return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
}

// The rotation whose matrix has the orthonormal columns right, up and forward.
Quaternion FromBasis(Vector3 right, Vector3 up, Vector3 forward) {
    // Element (row, column) of the matrix is column.row, e.g. m21 is up.z.
    float m00 = right.x, m01 = up.x, m02 = forward.x;
    float m10 = right.y, m11 = up.y, m12 = forward.y;
    float m20 = right.z, m21 = up.z, m22 = forward.z;
    float trace = m00 + m11 + m22;
    // Divide by the largest of 4w^2, 4x^2, 4y^2, 4z^2 to stay well away from zero.
    if (trace > 0.0f) {
        float s = 2.0f * std::sqrt(trace + 1.0f);
        return {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    }
    if (m00 > m11 && m00 > m22) {
        float s = 2.0f * std::sqrt(1.0f + m00 - m11 - m22);
        return {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    }
    if (m11 > m22) {
        float s = 2.0f * std::sqrt(1.0f + m11 - m00 - m22);
        return {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    }
    float s = 2.0f * std::sqrt(1.0f + m22 - m00 - m11);
    return {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
}

Quaternion Blend(Quaternion a, float weightA, Quaternion b, float weightB) {
    return {a.x * weightA + b.x * weightB, a.y * weightA + b.y * weightB, a.z * weightA + b.z * weightB,
            a.w * weightA + b.w * weightB};
}

float WrapDegrees(float radians) { return Mathf::Repeat(radians * Mathf::Rad2Deg, 360.0f); }

} // namespace

Quaternion Quaternion::Euler(float x, float y, float z) {
    return UnitAxisRotation(y, Vector3::Up()) * UnitAxisRotation(x, Vector3::Right()) *
           UnitAxisRotation(z, Vector3::Forward());
}

Quaternion Quaternion::AngleAxis(float angle, Vector3 axis) {
    Vector3 unit = axis.Normalized();
    return unit == Vector3::Zero() ? Identity() : UnitAxisRotation(angle, unit);
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = forward.Normalized();
    if (f == Vector3::Zero()) {
        return Identity();
    }
    Vector3 right = Vector3::Cross(up, f).Normalized();
    if (right == Vector3::Zero()) {
        return FromToRotation(Vector3::Forward(), f);
    }
    return FromBasis(right, Vector3::Cross(f, right), f);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    Vector3 a = from.Normalized();
    Vector3 b = to.Normalized();
    if (a == Vector3::Zero() || b == Vector3::Zero()) {
        return Identity();
    }
    float cosine = Vector3::Dot(a, b);
    if (cosine < -1.0f + 1e-6f) {
        // Opposite directions: a half turn about any axis perpendicular to a.
        Vector3 axis = Vector3::Cross(Vector3::Right(), a);
        if (axis.SqrMagnitude() < 1e-6f) {
            axis = Vector3::Cross(Vector3::Up(), a);
        }
        return UnitAxisRotation(180.0f, axis.Normalized());
    }
    // (a x b, 1 + a.b) points along the axis with half the angle between a and b.
    Vector3 axis = Vector3::Cross(a, b);
    return Quaternion{axis.x, axis.y, axis.z, 1.0f + cosine}.Normalized();
}

Quaternion Quaternion::Inverse(Quaternion rotation) {
    return {-rotation.x, -rotation.y, -rotation.z, rotation.w};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    Quaternion delta = Inverse(a) * b;
    float sinHalf = std::sqrt(delta.x * delta.x + delta.y * delta.y + delta.z * delta.z);
    return 2.0f * std::atan2(sinHalf, std::fabs(delta.w)) * Mathf::Rad2Deg;
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    float cosine = Dot(a, b);
    // b and -b are the same rotation; the one nearer a gives the shorter arc.
    float sign = cosine < 0.0f ? -1.0f : 1.0f;
    cosine *= sign;
    if (cosine > SlerpLinearThreshold) {
        return Blend(a, 1.0f - t, b, sign * t).Normalized();
    }
    float theta = std::acos(cosine);
    float sinTheta = std::sin(theta);
    return Blend(a, std::sin((1.0f - t) * theta) / sinTheta, b, sign * std::sin(t * theta) / sinTheta);
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    return Blend(a, 1.0f - t, b, sign * t).Normalized();
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    float angle = Angle(from, to);
    if (angle == 0.0f || angle <= maxDegreesDelta) {
        return to;
    }
    return SlerpUnclamped(from, to, maxDegreesDelta / angle);
}

Vector3 Quaternion::EulerAngles() const {
    // Entries of the rotation matrix Ry * Rx * Rz; m12 = -sin(x), and the entries that hold
    // the y and z angles all carry a factor cos(x).
    float sinX = 2.0f * (w * x - y * z);
    float m10 = 2.0f * (x * y + w * z);
    float m11 = 1.0f - 2.0f * (x * x + z * z);
    float cosX = std::sqrt(m10 * m10 + m11 * m11);
    float angleX = std::atan2(sinX, cosX);
    // Below this cos(x) the y and z entries are rounding noise: the rotation is at gimbal lock.
    constexpr float gimbalLock = 1e-4f;
    if (cosX < gimbalLock) {
        // With z = 0 the remaining turn about the vertical reads from m00 = cos(y), m20 = -sin(y).
        float m00 = 1.0f - 2.0f * (y * y + z * z);
        float m20 = 2.0f * (x * z - w * y);
        return {WrapDegrees(angleX), WrapDegrees(std::atan2(-m20, m00)), 0.0f};
    }
    float m02 = 2.0f * (x * z + w * y);
    float m22 = 1.0f - 2.0f * (x * x + y * y);
    return {WrapDegrees(angleX), WrapDegrees(std::atan2(m02, m22)), WrapDegrees(std::atan2(m10, m11))};
}

Quaternion Quaternion::Normalized() const {
    float magnitude = std::sqrt(Dot(*this, *this));
    if (magnitude <= Mathf::Epsilon) {
        return Identity();
    }
    return {x / magnitude, y / magnitude, z / magnitude, w / magnitude};
}

Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w,
            a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

Vector3 operator*(Quaternion rotation, Vector3 v) {
    // v + w t + u x t with u the vector part and t = 2 u x v: the expanded q v q^-1.
    Vector3 u{rotation.x, rotation.y, rotation.z};
    Vector3 t = 2.0f * Vector3::Cross(u, v);
    return v + rotation.w * t + Vector3::Cross(u, t);
}

} // namespace Engine
