#pragma once
// Camera: a perspective view of the 3-D scene from its transform (looking along its forward
// axis, +Z), drawn into a rectangle of the screen before the canvases. Cameras draw in order of
// their depth (ties in scene and hierarchy order); each first fills its rectangle with its
// background colour unless its clear flags say nothing. The renderer has no depth buffer: each
// camera culls back faces and draws meshes, and the triangles within each mesh, back to front.
//
// Screen points are in pixels from the screen's bottom-left corner; viewport points are
// fractions of the camera's rectangle, also from the bottom-left.

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Ray.h"
#include "engine/core/Vector2.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneChanges.h"
#include "engine/core/Vector2Int.h"
#include "engine/core/Vector3.h"

namespace Engine {

enum class CameraClearFlags {
    SolidColor, // the camera's rectangle is filled with its background colour first
    Nothing,    // the camera draws over what is there (a camera layered over another)
};

class Camera : public Behaviour {
public:
    // The vertical field of view in degrees.
    float FieldOfView() const { return fieldOfView; }
    void SetFieldOfView(float degrees) { SceneChanges::Set(fieldOfView, degrees); }
    float NearClipPlane() const { return nearClipPlane; }
    void SetNearClipPlane(float value) { SceneChanges::Set(nearClipPlane, value); }
    float FarClipPlane() const { return farClipPlane; }
    void SetFarClipPlane(float value) { SceneChanges::Set(farClipPlane, value); }
    // The camera's rectangle in fractions of the screen from its bottom-left corner.
    Rect ViewportRect() const { return viewportRect; }
    void SetViewportRect(Rect value) { SceneChanges::Set(viewportRect, value); }
    Color BackgroundColor() const { return backgroundColor; }
    void SetBackgroundColor(Color value) { SceneChanges::Set(backgroundColor, value); }
    CameraClearFlags ClearFlags() const { return clearFlags; }
    void SetClearFlags(CameraClearFlags value) { SceneChanges::Set(clearFlags, value); }
    // Cameras of lower depth draw first.
    float Depth() const { return depth; }
    void SetDepth(float value) { SceneChanges::Set(depth, value); }

    // The camera's rectangle in pixels of a screen of `screenSize`.
    Rect PixelRect(Vector2Int screenSize) const;
    // The width of the camera's rectangle over its height on that screen (1 when it is empty).
    float Aspect(Vector2Int screenSize) const;
    // World space to the camera's space (+Z forward from the camera, unscaled).
    Matrix4x4 WorldToCameraMatrix() const;
    // The camera's space to clip space, for the camera's rectangle on that screen.
    Matrix4x4 ProjectionMatrix(Vector2Int screenSize) const;
    // The screen point of a world point; z is its distance in front of the camera along the
    // forward axis (negative behind it).
    Vector3 WorldToScreenPoint(Vector3 world, Vector2Int screenSize) const;
    // The ray from the camera's position through a screen point (the inverse of
    // WorldToScreenPoint's x and y).
    Ray ScreenPointToRay(Vector2 screenPoint, Vector2Int screenSize) const;

private:
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    Rect viewportRect{0, 0, 1, 1};
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    float depth = 0.0f;
};

} // namespace Engine
