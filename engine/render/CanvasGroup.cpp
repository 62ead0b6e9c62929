#include "engine/render/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"

namespace Engine {

void CanvasGroup::SetAlpha(float value) { SceneChanges::Set(alpha, Mathf::Clamp01(value)); }

float CanvasGroup::AlphaInHierarchy(const GameObject& object) {
    float product = 1.0f;
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent()) {
        for (const CanvasGroup* group : t->GetGameObject().GetComponents<CanvasGroup>()) {
            if (group->IsEnabled()) {
                product *= group->alpha;
            }
        }
    }
    return product;
}

bool CanvasGroup::BlocksRaycastsInHierarchy(const GameObject& object) {
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent()) {
        for (const CanvasGroup* group : t->GetGameObject().GetComponents<CanvasGroup>()) {
            if (group->IsEnabled() && !group->blocksRaycasts) {
                return false;
            }
        }
    }
    return true;
}

} // namespace Engine
