#include "engine/render/Canvas.h"

#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"

namespace Engine {

bool Canvas::IsRootCanvas() const {
    for (const Transform* t = GetTransform().Parent(); t; t = t->Parent()) {
        if (t->GetGameObject().GetComponent<Canvas>()) {
            return false;
        }
    }
    return true;
}

void Canvas::Awake() {
    if (!dynamic_cast<RectTransform*>(&GetTransform())) {
        throw InvalidOperationError("The canvas on '" + GetGameObject().Name() +
                                    "' needs a RectTransform: create UI objects with GameObject::CreateUI");
    }
}

} // namespace Engine
