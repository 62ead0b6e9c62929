#include "engine/core/Component.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneChanges.h"
#include "engine/core/Transform.h"

namespace Engine {

Transform& Component::GetTransform() const { return gameObject->GetTransform(); }

bool Component::SendMessage(std::string_view method) const { return gameObject->SendMessage(method); }

void Component::DestroyNow() {
    GameObject& owner = *gameObject;
    if (this == owner.transform) {
        return; // a transform lives as long as its game object
    }
    if (auto* behaviour = dynamic_cast<Behaviour*>(this)) {
        behaviour->RunDisable();
        behaviour->RunDestroy();
    }
    auto it = std::find_if(owner.components.begin(), owner.components.end(),
                           [this](const std::unique_ptr<Component>& c) { return c.get() == this; });
    if (it != owner.components.end()) {
        liveness->alive = false;
        owner.components.erase(it); // deletes this
        SceneChanges::Note();
    }
}

} // namespace Engine
