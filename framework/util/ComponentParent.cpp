#include "framework/util/ComponentParent.h"

#include <algorithm>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Exceptions.h"

namespace Korvo {

void ComponentParent::AllocateChildren() {
    const std::vector<ChildType> types = ChildTypes();
    std::vector<ChildEntry> newChildren;
    std::vector<FlagEntry> newFlags;
    newChildren.reserve(types.size());
    newFlags.reserve(types.size());
    for (const ChildType& type : types) {
        const bool listedBefore = std::any_of(newChildren.begin(), newChildren.end(),
                                              [&](const ChildEntry& e) { return e.type == type.Type(); });
        if (listedBefore) {
            throw Engine::ArgumentError("The child type " + std::string(type.Type().name()) + " is listed twice on " +
                                        Name());
        }
        std::unique_ptr<ComponentChild> child = type.Create();
        child->SetParent(this);
        newChildren.push_back(ChildEntry{type.Type(), std::move(child)});
        newFlags.push_back(FlagEntry{type.Type(), true});
    }
    children = std::move(newChildren);
    isChildEnabled = std::move(newFlags);
}

void ComponentParent::DestroyChildren() {
    if (children) {
        children->clear();
    }
    if (isChildEnabled) {
        isChildEnabled->clear();
    }
}

std::vector<ComponentChild*> ComponentParent::GetChildren() {
    AllocateIfAbsent();
    std::vector<ComponentChild*> result;
    result.reserve(children->size());
    for (const ChildEntry& entry : *children) {
        result.push_back(entry.child.get());
    }
    return result;
}

bool ComponentParent::IsChildEnabled(std::type_index type) {
    AllocateIfAbsent();
    const FlagEntry* flag = FindFlag(type);
    if (!flag) {
        throw Engine::KeyNotFoundError("The child type " + std::string(type.name()) + " is not a child of " + Name());
    }
    return flag->isEnabled;
}

void ComponentParent::SetChildEnabled(std::type_index type, bool isEnabled) {
    AllocateIfAbsent();
    if (FlagEntry* flag = FindFlag(type)) {
        flag->isEnabled = isEnabled;
    } else {
        isChildEnabled->push_back(FlagEntry{type, isEnabled});
    }
}

void ComponentParent::OnLoaded() {
    AllocateIfAbsent();
    Forward(&ComponentChild::OnLoaded);
}

void ComponentParent::OnUnload() { Forward(&ComponentChild::OnUnload); }

void ComponentParent::Invoke(std::string_view methodName, float time) { Behaviour::Invoke(methodName, time); }

void ComponentParent::InvokeRepeating(std::string_view methodName, float time, float repeatRate) {
    Behaviour::InvokeRepeating(methodName, time, repeatRate);
}

bool ComponentParent::IsInvoking(std::string_view methodName) const { return Behaviour::IsInvoking(methodName); }

bool ComponentParent::IsInvoking() const { return Behaviour::IsInvoking(); }

Engine::RoutineId ComponentParent::StartRoutine(Engine::Routine routine) {
    return Behaviour::StartRoutine(std::move(routine));
}

void ComponentParent::Awake() {
    Engine::Application::Quitting().Add(this, &ComponentParent::OnApplicationQuitting);
    AllocateIfAbsent();
    Forward(&ComponentChild::OnParentCreated);
}

void ComponentParent::Start() { Forward(&ComponentChild::OnParentFirstFrame); }

void ComponentParent::OnEnable() { Forward(&ComponentChild::OnParentActivated); }

void ComponentParent::OnDisable() { Forward(&ComponentChild::OnParentDeactivated); }

void ComponentParent::Update() { Forward(&ComponentChild::OnFrame, true); }

void ComponentParent::LateUpdate() { Forward(&ComponentChild::OnLateFrame, true); }

void ComponentParent::OnDestroy() {
    Engine::Application::Quitting().Remove(this, &ComponentParent::OnApplicationQuitting);
    Forward(&ComponentChild::OnParentDestroyed);
    DestroyChildren();
}

void ComponentParent::OnApplicationQuitting() { Forward(&ComponentChild::OnApplicationQuit); }

void ComponentParent::AllocateIfAbsent() {
    if (!children) {
        AllocateChildren();
    }
}

ComponentChild* ComponentParent::FindChild(std::type_index type) {
    AllocateIfAbsent();
    for (const ChildEntry& entry : *children) {
        if (entry.type == type) {
            return entry.child.get();
        }
    }
    return nullptr;
}

ComponentParent::FlagEntry* ComponentParent::FindFlag(std::type_index type) {
    for (FlagEntry& flag : *isChildEnabled) {
        if (flag.type == type) {
            return &flag;
        }
    }
    return nullptr;
}

void ComponentParent::Forward(void (ComponentChild::*hook)(ComponentParent&), bool enabledOnly) {
    if (!children) {
        return;
    }
    for (std::size_t i = 0; i < children->size(); ++i) {
        const ChildEntry& entry = (*children)[i];
        if (enabledOnly) {
            const FlagEntry* flag = FindFlag(entry.type);
            if (!flag || !flag->isEnabled) {
                continue;
            }
        }
        (entry.child.get()->*hook)(*this);
    }
}

} // namespace Korvo
