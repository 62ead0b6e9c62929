#include "engine/render/Camera.h"

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"

namespace Engine {

Rect Camera::PixelRect(Vector2Int screenSize) const {
    const auto w = static_cast<float>(screenSize.x);
    const auto h = static_cast<float>(screenSize.y);
    return {viewportRect.x * w, viewportRect.y * h, viewportRect.width * w, viewportRect.height * h};
}

float Camera::Aspect(Vector2Int screenSize) const {
    const Rect pixels = PixelRect(screenSize);
    return pixels.width > 0 && pixels.height > 0 ? pixels.width / pixels.height : 1.0f;
}

Matrix4x4 Camera::WorldToCameraMatrix() const {
    const Transform& t = GetTransform();
    return Matrix4x4::TRS(t.Position(), t.Rotation(), Vector3::One()).Inverse();
}

Matrix4x4 Camera::ProjectionMatrix(Vector2Int screenSize) const {
    return Matrix4x4::Perspective(fieldOfView, Aspect(screenSize), nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world, Vector2Int screenSize) const {
    const Vector3 view = WorldToCameraMatrix().MultiplyPoint3x4(world);
    const Rect pixels = PixelRect(screenSize);
    if (view.z == 0.0f) {
        return {pixels.Center().x, pixels.Center().y, 0.0f};
    }
    const Vector3 ndc = ProjectionMatrix(screenSize).MultiplyPoint(view);
    return {pixels.x + (ndc.x + 1.0f) * 0.5f * pixels.width, pixels.y + (ndc.y + 1.0f) * 0.5f * pixels.height, view.z};
}

Ray Camera::ScreenPointToRay(Vector2 screenPoint, Vector2Int screenSize) const {
    const Rect pixels = PixelRect(screenSize);
    const float ndcX = pixels.width > 0 ? (screenPoint.x - pixels.x) / pixels.width * 2.0f - 1.0f : 0.0f;
    const float ndcY = pixels.height > 0 ? (screenPoint.y - pixels.y) / pixels.height * 2.0f - 1.0f : 0.0f;
    const float halfHeight = std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f);
    const Vector3 local{ndcX * halfHeight * Aspect(screenSize), ndcY * halfHeight, 1.0f};
    const Transform& t = GetTransform();
    return {t.Position(), (t.Rotation() * local).Normalized()};
}

} // namespace Engine
