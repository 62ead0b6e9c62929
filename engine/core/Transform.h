#pragma once
// Transform: position, rotation and scale of a game object relative to its parent, and the
// object's place in the hierarchy (parent, ordered children). Every game object has one.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Quaternion.h"
#include "engine/core/SceneChanges.h"
#include "engine/core/Vector3.h"

namespace Engine {

class Transform : public Component {
public:
    Vector3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(Vector3 value) {
        SceneChanges::Set(localPosition, value);
        LocalPositionChanged();
    }
    Quaternion LocalRotation() const { return localRotation; }
    void SetLocalRotation(Quaternion value) { SceneChanges::Set(localRotation, value); }
    Vector3 LocalScale() const { return localScale; }
    void SetLocalScale(Vector3 value) { SceneChanges::Set(localScale, value); }
    Vector3 LocalEulerAngles() const { return localRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }

    Vector3 Position() const;
    void SetPosition(Vector3 world);
    Quaternion Rotation() const;
    void SetRotation(Quaternion world);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    // The product of the scales up the hierarchy (exact without rotated, skewed parents).
    Vector3 LossyScale() const;

    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }

    Matrix4x4 LocalToWorldMatrix() const;
    Matrix4x4 WorldToLocalMatrix() const { return LocalToWorldMatrix().Inverse(); }
    Vector3 TransformPoint(Vector3 local) const { return LocalToWorldMatrix().MultiplyPoint3x4(local); }
    Vector3 InverseTransformPoint(Vector3 world) const { return WorldToLocalMatrix().MultiplyPoint3x4(world); }
    Vector3 TransformDirection(Vector3 local) const { return Rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const { return Quaternion::Inverse(Rotation()) * world; }

    // Turns the transform so that its forward axis points at `target`, `worldUp` as the hint.
    void LookAt(Vector3 target, Vector3 worldUp = Vector3::Up());
    void LookAt(const Transform& target, Vector3 worldUp = Vector3::Up()) { LookAt(target.Position(), worldUp); }
    void Rotate(Vector3 eulerDegrees) { SetLocalRotation(localRotation * Quaternion::Euler(eulerDegrees)); }
    void Translate(Vector3 world) { SetPosition(Position() + world); }

    // The parent's transform, or null for a root object.
    Transform* Parent() const;
    // Makes this transform the last child of `parent` (a root of its scene for null). With
    // `worldPositionStays` the world position, rotation and scale are kept. Parenting an
    // object to itself or to one of its descendants is an argument error.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform& Root();
    bool IsChildOf(const Transform& ancestor) const;

    int ChildCount() const;
    // The child at `index`; out of range is an argument error.
    Transform& GetChild(int index) const;
    // The direct child named `path`, or the descendant at a path of names joined by '/'; null if none.
    Transform* Find(std::string_view path) const;

    // The position among the parent's children (or the scene's roots).
    int GetSiblingIndex() const;
    // Moves to `index` among the siblings, clamped to the valid range.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

private:
    friend class RectTransform;
    // Runs after the local position was set through SetLocalPosition or SetPosition.
    virtual void LocalPositionChanged() {}

    Vector3 localPosition{};
    Quaternion localRotation = Quaternion::Identity();
    Vector3 localScale = Vector3::One();
};

} // namespace Engine
