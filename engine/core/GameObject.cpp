#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/Exceptions.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneChanges.h"
#include "engine/core/SceneStore.h"
#include "engine/core/Transform.h"

namespace Engine {

namespace {

SceneStore& Store() { return Runtime::Current().Scenes(); }

// Refs to the behaviours of an object, taken before hooks run so that hooks may add or
// destroy components safely.
std::vector<Ref<Behaviour>> BehavioursOf(const GameObject& object) {
    std::vector<Ref<Behaviour>> result;
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        if (auto* b = dynamic_cast<Behaviour*>(&object.GetComponentAt(i))) {
            result.emplace_back(b);
        }
    }
    return result;
}

std::vector<Ref<GameObject>> ChildrenOf(const GameObject& object) {
    std::vector<Ref<GameObject>> result;
    const Transform& t = object.GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i) {
        result.emplace_back(&t.GetChild(i).GetGameObject());
    }
    return result;
}

} // namespace

GameObject::GameObject(Key, std::string name) : Object(std::move(name)) {}

GameObject::~GameObject() {
    // Children first, then components (the transform last), each freed in reverse order.
    children.clear();
    while (!components.empty()) {
        components.pop_back();
    }
}

namespace {
int ActiveSceneHandle() {
    const Scene active = Store().Active();
    if (!active.IsLoaded()) {
        throw InvalidOperationError("A game object can't be created because no scene is active");
    }
    return active.Handle();
}
} // namespace

GameObject& GameObject::Create(std::string name) {
    return CreateIn(std::move(name), ActiveSceneHandle(), nullptr, std::make_unique<Transform>());
}

namespace {
void RequireLoaded(Scene scene) {
    if (!scene.IsLoaded() && !(Store().Find(scene.Handle()) && Store().Get(scene.Handle()).isPersistent)) {
        throw ArgumentError("A game object can't be created in a scene that is not loaded");
    }
}
} // namespace

GameObject& GameObject::Create(std::string name, Scene scene) {
    RequireLoaded(scene);
    return CreateIn(std::move(name), scene.Handle(), nullptr, std::make_unique<Transform>());
}

GameObject& GameObject::Create(std::string name, Transform& parent) {
    GameObject& p = parent.GetGameObject();
    return CreateIn(std::move(name), p.sceneHandle, &p, std::make_unique<Transform>());
}

GameObject& GameObject::CreateUI(std::string name) {
    return CreateIn(std::move(name), ActiveSceneHandle(), nullptr, std::make_unique<RectTransform>());
}

GameObject& GameObject::CreateUI(std::string name, Transform& parent) {
    GameObject& p = parent.GetGameObject();
    return CreateIn(std::move(name), p.sceneHandle, &p, std::make_unique<RectTransform>());
}

GameObject& GameObject::CreateUI(std::string name, Scene scene) {
    RequireLoaded(scene);
    return CreateIn(std::move(name), scene.Handle(), nullptr, std::make_unique<RectTransform>());
}

GameObject& GameObject::CreateIn(std::string name, int sceneHandle, GameObject* parent,
                                 std::unique_ptr<Transform> transform) {
    auto object = std::make_unique<GameObject>(Key{}, std::move(name));
    GameObject& ref = *object;
    ref.sceneHandle = sceneHandle;
    ref.parent = parent;
    transform->gameObject = &ref;
    transform->SetName(ref.Name());
    ref.transform = transform.get();
    ref.components.push_back(std::move(transform));
    if (parent) {
        parent->children.push_back(std::move(object));
    } else {
        Store().Get(sceneHandle).roots.push_back(std::move(object));
    }
    SceneChanges::Note();
    return ref;
}

bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent) {
        if (!o->activeSelf) {
            return false;
        }
    }
    return true;
}

bool GameObject::IsBuilding() const {
    SceneRecord* record = Store().Find(sceneHandle);
    return record && record->isBuilding;
}

void GameObject::SetActive(bool value) {
    if (activeSelf == value) {
        return;
    }
    const bool parentActive = !parent || parent->ActiveInHierarchy();
    activeSelf = value;
    SceneChanges::Note();
    if (!parentActive || IsBuilding()) {
        return;
    }
    if (value) {
        Activate();
    } else {
        Deactivate();
    }
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    component->gameObject = this;
    component->SetName(Name());
    Component& ref = *component;
    components.push_back(std::move(component));
    SceneChanges::Note();
    if (auto* behaviour = dynamic_cast<Behaviour*>(&ref); behaviour && ActiveInHierarchy() && !IsBuilding()) {
        Ref<Behaviour> guard(behaviour);
        behaviour->RunAwake();
        if (guard && ActiveInHierarchy()) {
            behaviour->RunEnable();
        }
    }
}

void GameObject::Activate() {
    Ref<GameObject> self(this);
    for (const Ref<Behaviour>& b : BehavioursOf(*this)) {
        if (!self || !ActiveInHierarchy()) {
            return;
        }
        if (b) {
            b->RunAwake();
        }
        if (b && ActiveInHierarchy()) {
            b->RunEnable();
        }
    }
    for (const Ref<GameObject>& child : ChildrenOf(*this)) {
        if (self && child && child->parent == this && child->activeSelf && ActiveInHierarchy()) {
            child->Activate();
        }
    }
}

void GameObject::Deactivate() {
    Ref<GameObject> self(this);
    Runtime& runtime = Runtime::Current();
    for (const Ref<Behaviour>& b : BehavioursOf(*this)) {
        if (b) {
            runtime.Routines().StopAll(*b);
            b->RunDisable();
        }
    }
    for (const Ref<GameObject>& child : ChildrenOf(*this)) {
        if (self && child && child->parent == this && child->activeSelf) {
            child->Deactivate();
        }
    }
}

void GameObject::TearDown() {
    Ref<GameObject> self(this);
    for (const Ref<Behaviour>& b : BehavioursOf(*this)) {
        if (b) {
            b->RunDisable();
        }
        if (b) {
            b->RunDestroy();
        }
    }
    for (const Ref<GameObject>& child : ChildrenOf(*this)) {
        if (self && child) {
            child->TearDown();
        }
    }
}

std::vector<std::unique_ptr<GameObject>>& GameObject::Siblings() const {
    return parent ? parent->children : Store().Get(sceneHandle).roots;
}

std::unique_ptr<GameObject> GameObject::Detach() {
    auto& siblings = Siblings();
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [this](const std::unique_ptr<GameObject>& o) { return o.get() == this; });
    std::unique_ptr<GameObject> self = std::move(*it);
    siblings.erase(it);
    parent = nullptr;
    SceneChanges::Note();
    return self;
}

void GameObject::SetSceneRecursive(int handle) {
    sceneHandle = handle;
    for (auto& child : children) {
        child->SetSceneRecursive(handle);
    }
}

void GameObject::DestroyNow() {
    TearDown();
    std::unique_ptr<GameObject> self = Detach();
    self.reset();
}

bool GameObject::SendMessage(std::string_view method) const {
    bool handled = false;
    std::vector<Ref<Component>> targets;
    for (const auto& c : components) {
        targets.emplace_back(c.get());
    }
    for (const Ref<Component>& c : targets) {
        if (!c) {
            continue;
        }
        const TypeInfo* type = c->Type();
        if (const TypeInfo::Handler* handler = type ? type->FindHandler(method) : nullptr) {
            (*handler)(*c);
            handled = true;
        }
    }
    return handled;
}

namespace {
GameObject* FindIn(GameObject& object, std::string_view name) {
    if (!object.ActiveSelf()) {
        return nullptr;
    }
    if (object.Name() == name) {
        return &object;
    }
    const Transform& t = object.GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i) {
        if (GameObject* found = FindIn(t.GetChild(i).GetGameObject(), name)) {
            return found;
        }
    }
    return nullptr;
}
} // namespace

GameObject* GameObject::Find(std::string_view name) {
    SceneStore& store = Store();
    std::vector<int> handles = store.LoadedOrder();
    handles.push_back(store.Persistent().Handle());
    for (int handle : handles) {
        for (auto& root : store.Get(handle).roots) {
            if (GameObject* found = FindIn(*root, name)) {
                return found;
            }
        }
    }
    return nullptr;
}

} // namespace Engine
