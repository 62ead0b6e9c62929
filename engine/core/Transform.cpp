#include "engine/core/Transform.h"

#include <algorithm>
#include <string>

#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"

namespace Engine {

Transform* Transform::Parent() const {
    GameObject* p = GetGameObject().parent;
    return p ? &p->GetTransform() : nullptr;
}

Vector3 Transform::Position() const {
    const Transform* p = Parent();
    return p ? p->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vector3 world) {
    const Transform* p = Parent();
    SceneChanges::Set(localPosition, p ? p->InverseTransformPoint(world) : world);
    LocalPositionChanged();
}

Quaternion Transform::Rotation() const {
    const Transform* p = Parent();
    return p ? p->Rotation() * localRotation : localRotation;
}

void Transform::SetRotation(Quaternion world) {
    const Transform* p = Parent();
    SetLocalRotation(p ? Quaternion::Inverse(p->Rotation()) * world : world);
}

Vector3 Transform::LossyScale() const {
    const Transform* p = Parent();
    return p ? Vector3::Scale(p->LossyScale(), localScale) : localScale;
}

Matrix4x4 Transform::LocalToWorldMatrix() const {
    const Matrix4x4 local = Matrix4x4::TRS(localPosition, localRotation, localScale);
    const Transform* p = Parent();
    return p ? p->LocalToWorldMatrix() * local : local;
}

void Transform::LookAt(Vector3 target, Vector3 worldUp) {
    // A target at (about) the own position gives no direction: the rotation stays.
    const Vector3 forward = target - Position();
    if (forward.Magnitude() > Mathf::Epsilon) {
        SetRotation(Quaternion::LookRotation(forward, worldUp));
    }
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->Parent()) {
        if (t == &ancestor) {
            return true;
        }
    }
    return false;
}

Transform& Transform::Root() {
    Transform* t = this;
    while (Transform* p = t->Parent()) {
        t = p;
    }
    return *t;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject& self = GetGameObject();
    if (newParent && newParent->IsChildOf(*this)) {
        throw ArgumentError("Can't make '" + self.Name() + "' a child of itself or of one of its descendants");
    }
    if (newParent == Parent()) {
        return;
    }
    const Vector3 worldPosition = Position();
    const Quaternion worldRotation = Rotation();
    const Vector3 worldScale = LossyScale();
    const bool wasActive = self.ActiveInHierarchy();

    std::unique_ptr<GameObject> owned = self.Detach();
    if (newParent) {
        GameObject& p = newParent->GetGameObject();
        owned->parent = &p;
        owned->SetSceneRecursive(p.sceneHandle);
        p.children.push_back(std::move(owned));
    } else {
        self.Siblings().push_back(std::move(owned));
    }

    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        const Vector3 parentScale = newParent ? newParent->LossyScale() : Vector3::One();
        auto divide = [](float a, float b) { return b != 0.0f ? a / b : a; };
        localScale = {divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                      divide(worldScale.z, parentScale.z)};
    }

    const bool isActive = self.ActiveInHierarchy();
    if (wasActive != isActive && !self.IsBuilding()) {
        if (isActive) {
            self.Activate();
        } else {
            self.Deactivate();
        }
    }
}

int Transform::ChildCount() const { return static_cast<int>(GetGameObject().children.size()); }

Transform& Transform::GetChild(int index) const {
    const auto& children = GetGameObject().children;
    if (index < 0 || index >= static_cast<int>(children.size())) {
        throw ArgumentError("Transform child out of bounds");
    }
    return children[static_cast<std::size_t>(index)]->GetTransform();
}

Transform* Transform::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (const auto& child : GetGameObject().children) {
        if (child->Name() == head) {
            if (slash == std::string_view::npos) {
                return &child->GetTransform();
            }
            if (Transform* found = child->GetTransform().Find(path.substr(slash + 1))) {
                return found;
            }
        }
    }
    return nullptr;
}

int Transform::GetSiblingIndex() const {
    const auto& siblings = GetGameObject().Siblings();
    const GameObject* self = &GetGameObject();
    const auto it = std::find_if(siblings.begin(), siblings.end(),
                                 [self](const std::unique_ptr<GameObject>& o) { return o.get() == self; });
    return static_cast<int>(it - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& siblings = GetGameObject().Siblings();
    const int from = GetSiblingIndex();
    const int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    auto first = siblings.begin();
    if (from != to) {
        SceneChanges::Note();
    }
    if (from < to) {
        std::rotate(first + from, first + from + 1, first + to + 1);
    } else if (from > to) {
        std::rotate(first + to, first + from, first + from + 1);
    }
}

void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(GetGameObject().Siblings().size()) - 1); }

} // namespace Engine
