#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneStore.h"

namespace Engine {

namespace {
SceneRecord* RecordOf(int handle) {
    Runtime* runtime = Runtime::TryCurrent();
    return runtime && handle != 0 ? runtime->Scenes().Find(handle) : nullptr;
}
} // namespace

bool Scene::IsValid() const { return RecordOf(handle) != nullptr; }

bool Scene::IsLoaded() const {
    const SceneRecord* record = RecordOf(handle);
    return record && record->isLoaded;
}

const std::string& Scene::Name() const {
    static const std::string none;
    const SceneRecord* record = RecordOf(handle);
    return record ? record->name : none;
}

int Scene::RootCount() const {
    const SceneRecord* record = RecordOf(handle);
    return record ? static_cast<int>(record->roots.size()) : 0;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> result;
    if (const SceneRecord* record = RecordOf(handle)) {
        for (const auto& root : record->roots) {
            result.push_back(root.get());
        }
    }
    return result;
}

} // namespace Engine
