#pragma once
// ExecuteEvents: delivering a UI event to the components of an object. A component takes an
// event by implementing its handler interface (engine/ui/EventHandlers.h); a behaviour takes it
// only while active and enabled.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Engine::ExecuteEvents {

inline GameObject* ParentObject(const GameObject& object) {
    Transform* parent = object.GetTransform().Parent();
    return parent ? &parent->GetGameObject() : nullptr;
}

template <class Handler>
bool CanHandle(const GameObject& object) {
    for (Handler* handler : object.GetComponents<Handler>()) {
        const auto* behaviour = dynamic_cast<const Behaviour*>(handler);
        if (!behaviour || behaviour->IsActiveAndEnabled()) {
            return true;
        }
    }
    return false;
}

// `object` or the nearest ancestor that can take a Handler event; null when none can.
template <class Handler>
GameObject* GetEventHandler(GameObject* object) {
    for (GameObject* o = object; o; o = ParentObject(*o)) {
        if (CanHandle<Handler>(*o)) {
            return o;
        }
    }
    return nullptr;
}

// Calls `method` with `data` on every live Handler of `object`; whether any took it.
template <class Handler, class Data>
bool Execute(GameObject* object, void (Handler::*method)(Data&), Data& data) {
    if (!object) {
        return false;
    }
    bool handled = false;
    for (Handler* handler : object->GetComponents<Handler>()) {
        const auto* behaviour = dynamic_cast<const Behaviour*>(handler);
        if (!behaviour || behaviour->IsActiveAndEnabled()) {
            (handler->*method)(data);
            handled = true;
        }
    }
    return handled;
}

// Delivers to the nearest object from `object` up that can take it; that object, or null.
template <class Handler, class Data>
GameObject* ExecuteHierarchy(GameObject* object, void (Handler::*method)(Data&), Data& data) {
    GameObject* target = GetEventHandler<Handler>(object);
    Execute(target, method, data);
    return target;
}

} // namespace Engine::ExecuteEvents
