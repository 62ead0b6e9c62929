#include "framework/util/TransformExtensions.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Korvo {

void TransformExtensions::SortDescendantsByName(Engine::Transform& root) {
    std::vector<Engine::Transform*> descendants = root.GetGameObject().GetComponentsInChildren<Engine::Transform>(true);
    std::erase(descendants, &root);
    std::stable_sort(descendants.begin(), descendants.end(), [](const Engine::Transform* a, const Engine::Transform* b) {
        return a->GetGameObject().Name() < b->GetGameObject().Name();
    });
    for (std::size_t i = 0; i < descendants.size(); ++i) {
        descendants[i]->SetSiblingIndex(static_cast<int>(i));
    }
}

} // namespace Korvo
