#include "engine/core/Matrix4x4.h"

#include <cmath>
#include <cstring>

#include <glm/gtc/type_ptr.hpp>
#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>

namespace Engine {

Matrix4x4 Matrix4x4::Translate(Vector3 offset) {
    Matrix4x4 result;
    result(0, 3) = offset.x;
    result(1, 3) = offset.y;
    result(2, 3) = offset.z;
    return result;
}

Matrix4x4 Matrix4x4::Rotate(Quaternion rotation) { return TRS(Vector3::Zero(), rotation, Vector3::One()); }

Matrix4x4 Matrix4x4::Scale(Vector3 scale) {
    Matrix4x4 result;
    result(0, 0) = scale.x;
    result(1, 1) = scale.y;
    result(2, 2) = scale.z;
    return result;
}

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    // The rotation's columns are the images of Right, Up and Forward, each stretched by its scale.
    Vector3 columns[3] = {rotation * Vector3::Right() * scale.x, rotation * Vector3::Up() * scale.y,
                          rotation * Vector3::Forward() * scale.z};
    Matrix4x4 result;
    for (int column = 0; column < 3; ++column) {
        result(0, column) = columns[column].x;
        result(1, column) = columns[column].y;
        result(2, column) = columns[column].z;
    }
    result(0, 3) = position.x;
    result(1, 3) = position.y;
    result(2, 3) = position.z;
    return result;
}

Matrix4x4 Matrix4x4::Perspective(float fovYDegrees, float aspect, float near, float far) {
    float focal = 1.0f / std::tan(fovYDegrees * Mathf::Deg2Rad * 0.5f);
    Matrix4x4 result{{}};
    result(0, 0) = focal / aspect;
    result(1, 1) = focal;
    result(2, 2) = (far + near) / (far - near);
    result(2, 3) = -2.0f * far * near / (far - near);
    result(3, 2) = 1.0f;
    return result;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float near, float far) {
    Matrix4x4 result;
    result(0, 0) = 2.0f / (right - left);
    result(1, 1) = 2.0f / (top - bottom);
    result(2, 2) = 2.0f / (far - near);
    result(0, 3) = -(right + left) / (right - left);
    result(1, 3) = -(top + bottom) / (top - bottom);
    result(2, 3) = -(far + near) / (far - near);
    return result;
}

Matrix4x4 Matrix4x4::Inverse() const {
    // glm's matrices are column-major too, so the array copies across unchanged.
    glm::mat4 matrix = glm::make_mat4(m);
    Matrix4x4 result{{}};
    if (glm::determinant(matrix) == 0.0f) {
        return result;
    }
    glm::mat4 inverse = glm::inverse(matrix);
    std::memcpy(result.m, glm::value_ptr(inverse), sizeof result.m);
    return result;
}

Matrix4x4 Matrix4x4::Transpose() const {
    Matrix4x4 result;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            result(row, column) = (*this)(column, row);
        }
    }
    return result;
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 result;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) {
                sum += a(row, k) * b(k, column);
            }
            result(row, column) = sum;
        }
    }
    return result;
}

} // namespace Engine
