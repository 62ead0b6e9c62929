#pragma once
// Component: a part of a game object. The game object owns its components; a component's
// game object outlives it, so GetGameObject() is always valid while the component exists.

#include <vector>

#include "engine/core/Object.h"

namespace Engine {

class GameObject;
class Transform;

class Component : public Object {
public:
    Component() = default;

    GameObject& GetGameObject() const { return *gameObject; }
    Transform& GetTransform() const;

    // The first component of type T on this component's game object, or null.
    template <class T>
    T* GetComponent() const;

    // Calls the registered handler `method` on every component of this game object that has
    // one; returns whether any did.
    bool SendMessage(std::string_view method) const;

protected:
    // Removes the component from its game object (hooks first for behaviours).
    void DestroyNow() override;

private:
    friend class GameObject;
    GameObject* gameObject = nullptr;
};

} // namespace Engine
