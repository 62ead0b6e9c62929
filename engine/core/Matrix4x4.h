#pragma once
// Matrix4x4: a 4x4 float matrix for transforms and projections, stored column-major
// (m[column * 4 + row], the layout OpenGL takes) and applied to column vectors: M * v.

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace Engine {

struct Matrix4x4 {
    // Identity by default; Matrix4x4{{}} is the zero matrix.
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    constexpr float& operator()(int row, int column) { return m[column * 4 + row]; }
    constexpr float operator()(int row, int column) const { return m[column * 4 + row]; }

    static constexpr Matrix4x4 Identity() { return {}; }
    static Matrix4x4 Translate(Vector3 offset);
    static Matrix4x4 Rotate(Quaternion rotation);
    static Matrix4x4 Scale(Vector3 scale);
    // Translate(position) * Rotate(rotation) * Scale(scale): scales, then rotates, then moves.
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    // A perspective projection for a view looking along +Z: depth near..far maps to -1..1 after
    // the divide by w (= view z), x and y of the frustum's sides to -1 and 1.
    static Matrix4x4 Perspective(float fovYDegrees, float aspect, float near, float far);
    // An orthographic projection of the box [left, right] x [bottom, top] x [near, far] in view
    // space (looking along +Z) onto [-1, 1] on every axis.
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float near, float far);

    // Inline: the renderer applies these to every vertex of every mesh each frame.
    // The point transformed by the full matrix, divided by the resulting w (nonzero).
    constexpr Vector3 MultiplyPoint(Vector3 point) const {
        const Vector3 affine = MultiplyPoint3x4(point);
        const float w = m[3] * point.x + m[7] * point.y + m[11] * point.z + m[15];
        return affine / w;
    }
    // The point transformed by the upper 3x4 part: faster, for affine matrices.
    constexpr Vector3 MultiplyPoint3x4(Vector3 point) const { return MultiplyVector(point) + GetPosition(); }
    // The direction transformed by the upper-left 3x3 part, ignoring translation.
    constexpr Vector3 MultiplyVector(Vector3 direction) const {
        return {m[0] * direction.x + m[4] * direction.y + m[8] * direction.z,
                m[1] * direction.x + m[5] * direction.y + m[9] * direction.z,
                m[2] * direction.x + m[6] * direction.y + m[10] * direction.z};
    }
    // The inverse, or the zero matrix when the determinant is zero.
    Matrix4x4 Inverse() const;
    Matrix4x4 Transpose() const;
    // The translation column.
    constexpr Vector3 GetPosition() const { return {m[12], m[13], m[14]}; }
};

// The matrix product: (a * b) applies b first, then a.
Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);

} // namespace Engine
