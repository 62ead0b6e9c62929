#include "engine/core/SceneManager.h"

#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneStore.h"
#include "engine/core/Transform.h"

namespace Engine {

namespace {
SceneStore& Store() { return Runtime::Current().Scenes(); }
} // namespace

void SceneManager::RegisterSceneBuilder(std::string name, Builder builder) {
    Store().RegisterBuilder(std::move(name), std::move(builder));
}

bool SceneManager::IsSceneRegistered(std::string_view name) { return Store().HasBuilder(name); }

void SceneManager::UnregisterSceneBuilder(std::string_view name) { Store().UnregisterBuilder(name); }

Scene SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) { return Store().Load(name, mode); }

AsyncOperationPtr SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    return Store().LoadAsync(name, mode);
}

AsyncOperationPtr SceneManager::UnloadSceneAsync(Scene scene) { return Store().UnloadAsync(scene); }

AsyncOperationPtr SceneManager::UnloadSceneAsync(std::string_view name) {
    return Store().UnloadAsync(GetSceneByName(name));
}

Scene SceneManager::CreateScene(std::string name) { return Store().CreateEmpty(std::move(name)); }

Scene SceneManager::GetActiveScene() { return Store().Active(); }

bool SceneManager::SetActiveScene(Scene scene) { return Store().SetActive(scene); }

int SceneManager::SceneCount() { return static_cast<int>(Store().LoadedOrder().size()); }

Scene SceneManager::GetSceneAt(int index) {
    const auto& loaded = Store().LoadedOrder();
    if (index < 0 || index >= static_cast<int>(loaded.size())) {
        throw ArgumentError("The scene index " + std::to_string(index) + " is out of range");
    }
    return Scene(loaded[static_cast<std::size_t>(index)]);
}

Scene SceneManager::GetSceneByName(std::string_view name) {
    SceneStore& store = Store();
    for (int handle : store.LoadedOrder()) {
        if (store.Get(handle).name == name) {
            return Scene(handle);
        }
    }
    return Scene();
}

void SceneManager::MoveGameObjectToScene(GameObject& object, Scene scene) {
    SceneStore& store = Store();
    SceneRecord* target = store.Find(scene.Handle());
    if (!target || !target->isLoaded) {
        throw ArgumentError("A game object can only be moved to a loaded scene");
    }
    if (object.parent) {
        throw ArgumentError("Only root game objects can be moved to another scene");
    }
    if (object.sceneHandle == scene.Handle()) {
        return;
    }
    if (SceneRecord& source = store.Get(object.sceneHandle); source.isBuilding && !target->isBuilding) {
        source.movedOut.emplace_back(&object); // activated when its builder returns
    }
    std::unique_ptr<GameObject> owned = object.Detach();
    owned->SetSceneRecursive(scene.Handle());
    target->roots.push_back(std::move(owned));
}

void SceneManager::DontDestroyOnLoad(GameObject& object) {
    if (object.parent) {
        throw ArgumentError("DontDestroyOnLoad only works for root game objects");
    }
    MoveGameObjectToScene(object, Store().Persistent());
}

Scene SceneManager::PersistentScene() { return Store().Persistent(); }

Event<Scene, LoadSceneMode>& SceneManager::SceneLoaded() { return Store().sceneLoaded; }
Event<Scene>& SceneManager::SceneUnloaded() { return Store().sceneUnloaded; }

} // namespace Engine
