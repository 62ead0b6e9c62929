#pragma once
// GameObject: an object in a scene, with a Transform (always its first component), other
// components, an active flag, and children through its Transform. A scene owns its root
// objects; an object owns its children and its components.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"

namespace Engine {

class Behaviour;
class Transform;

class GameObject final : public Object {
public:
    // Creates an empty active root object in the active scene; with no active scene, an
    // invalid-operation error.
    static GameObject& Create(std::string name);
    // Creates an empty active root object in a loaded scene.
    static GameObject& Create(std::string name, Scene scene);
    // Creates an empty active object as the last child of `parent`.
    static GameObject& Create(std::string name, Transform& parent);
    // Creates an empty active root object in the active scene whose transform is a
    // RectTransform (the transform UI lays out with); with no active scene, an
    // invalid-operation error.
    static GameObject& CreateUI(std::string name);
    // Creates an empty active object with a RectTransform as the last child of `parent`.
    static GameObject& CreateUI(std::string name, Transform& parent);
    // Creates an empty active root object with a RectTransform in a loaded scene.
    static GameObject& CreateUI(std::string name, Scene scene);

    ~GameObject() override;

    Transform& GetTransform() const { return *transform; }
    Scene GetScene() const { return Scene(sceneHandle); }

    bool ActiveSelf() const { return activeSelf; }
    // Active, and every ancestor active too.
    bool ActiveInHierarchy() const;
    // Activation and deactivation run the hooks of this object's behaviours and of its
    // descendants' behaviours (see Behaviour.h).
    void SetActive(bool value);

    // Marked as never moving; components that would move their object every frame leave it alone.
    bool IsStatic() const { return isStatic; }
    void SetStatic(bool value) { isStatic = value; }

    // Adds a component. A component arriving on an object that is active in the hierarchy is
    // awoken and enabled at once.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a Component type");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }

    // Adds a component made elsewhere (from scene data, by type name), as AddComponent<T>.
    Component& AddComponent(std::unique_ptr<Component> component) {
        Component& ref = *component;
        Attach(std::move(component));
        return ref;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components) {
            if (auto* t = dynamic_cast<T*>(c.get())) {
                return t;
            }
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> result;
        for (const auto& c : components) {
            if (auto* t = dynamic_cast<T*>(c.get())) {
                result.push_back(t);
            }
        }
        return result;
    }

    // Depth first from this object; inactive objects only when `includeInactive`.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) {
            return nullptr;
        }
        if (T* t = GetComponent<T>()) {
            return t;
        }
        for (const auto& child : children) {
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) {
                return t;
            }
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> result;
        CollectInChildren(result, includeInactive);
        return result;
    }

    // This object, then its ancestors: the first component of type T, or null.
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent) {
            if (T* t = o->GetComponent<T>()) {
                return t;
            }
        }
        return nullptr;
    }

    std::size_t ComponentCount() const { return components.size(); }
    Component& GetComponentAt(std::size_t index) const { return *components.at(index); }

    // See Component::SendMessage.
    bool SendMessage(std::string_view method) const;

    // The first object with this name that is active in the hierarchy in a loaded scene
    // (the persistent scene included), searched depth first; null if none.
    static GameObject* Find(std::string_view name);

private:
    friend class Transform;
    friend class Component;
    friend class SceneStore;
    friend class SceneManager;
    friend class Runtime;
    friend class Behaviour;
    struct Key {};

public:
    GameObject(Key, std::string name);

private:
    static GameObject& CreateIn(std::string name, int sceneHandle, GameObject* parent,
                                std::unique_ptr<Transform> transform);
    void Attach(std::unique_ptr<Component> component);
    void DestroyNow() override;

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !ActiveInHierarchy()) {
            return;
        }
        for (const auto& c : components) {
            if (auto* t = dynamic_cast<T*>(c.get())) {
                out.push_back(t);
            }
        }
        for (const auto& child : children) {
            child->CollectInChildren(out, includeInactive);
        }
    }

    // Activation walks: hooks of this object's behaviours, then of its children.
    void Activate();
    void Deactivate();
    // OnDisable (when live) and OnDestroy for the whole hierarchy, before it is freed.
    void TearDown();
    bool IsBuilding() const;
    // Takes this object out of its parent or scene; the caller owns it.
    std::unique_ptr<GameObject> Detach();
    void SetSceneRecursive(int handle);
    std::vector<std::unique_ptr<GameObject>>& Siblings() const;

    int sceneHandle = 0;
    bool activeSelf = true;
    bool isStatic = false;
    GameObject* parent = nullptr;
    Transform* transform = nullptr;
    std::vector<std::unique_ptr<Component>> components;
    std::vector<std::unique_ptr<GameObject>> children;
};

template <class T>
T* Component::GetComponent() const {
    return gameObject->GetComponent<T>();
}

} // namespace Engine
