#include "framework/loading/Scenes.h"

#include <algorithm>
#include <set>

#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "framework/loading/LoadingSystem.h"

namespace Korvo::Loading {

Scenes::Scenes(LoadingSystem& parent) : parent(parent) {}

Scenes::~Scenes() {
    if (Engine::Runtime* runtime = Engine::Runtime::TryCurrent(); runtime && !runtime->IsShutDown()) {
        Engine::SceneManager::SceneLoaded().Remove(this, &Scenes::RecordLoadedScene);
        Engine::SceneManager::SceneLoaded().Remove(this, &Scenes::CheckForActiveScene);
    }
}

std::string Scenes::SceneNameFromPath(std::string_view path) {
    const std::size_t slash = path.find_last_of("/\\");
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    if (const std::size_t dot = name.rfind('.'); dot != std::string_view::npos && dot > 0) {
        name = name.substr(0, dot);
    }
    return std::string(name);
}

bool Scenes::IsLoadedHere(Engine::Scene scene) const {
    return std::find(loadedScenes.begin(), loadedScenes.end(), scene) != loadedScenes.end();
}

void Scenes::AddToLoaded(Engine::Scene scene) {
    if (scene.IsValid() && !IsLoadedHere(scene)) {
        loadedScenes.push_back(scene);
    }
}

void Scenes::RecordLoadedScene(Engine::Scene scene, Engine::LoadSceneMode) { AddToLoaded(scene); }

void Scenes::LoadSceneWithName(const std::string& name) {
    if (!isListeningForSceneLoads) {
        isListeningForSceneLoads = true;
        Engine::SceneManager::SceneLoaded().Add(this, &Scenes::RecordLoadedScene);
    }
    Engine::SceneManager::LoadScene(name, Engine::LoadSceneMode::Additive);
}

Engine::Routine Scenes::LoadSceneWithNameAsync(std::string name) {
    const Engine::AsyncOperationPtr operation = Engine::SceneManager::LoadSceneAsync(name, Engine::LoadSceneMode::Additive);
    while (!operation->IsDone()) {
        co_await Engine::NextFrame();
    }
    if (operation->Error()) {
        std::rethrow_exception(operation->Error());
    }
    AddToLoaded(Engine::SceneManager::GetSceneByName(name));
}

bool Scenes::IsRequested(Engine::Scene scene, const std::vector<std::string>& scenesToLoad) {
    return std::any_of(scenesToLoad.begin(), scenesToLoad.end(), [&scene](const std::string& entry) {
        return entry == scene.Name() || SceneNameFromPath(entry) == scene.Name();
    });
}

void Scenes::DoSceneUnloading(const std::vector<std::string>& scenesToLoad, bool retainDynamicObjectsScene,
                              LoadingOperationProgress progress) {
    parent.loadingProgress = progress.start;
    const int sceneCount = Engine::SceneManager::SceneCount();
    if (sceneCount < 2) {
        return;
    }
    if (!retainDynamicObjectsScene && DynamicObjectsScene.IsLoaded()) {
        Engine::SceneManager::UnloadSceneAsync(DynamicObjectsScene);
        DynamicObjectsScene = Engine::Scene();
    }
    for (int i = sceneCount - 1; i >= 0; --i) {
        parent.loadingProgress =
            progress.At(1.0f - static_cast<float>(i) / static_cast<float>(sceneCount - 1), 1.0f);
        const Engine::Scene scene = Engine::SceneManager::GetSceneAt(i);
        if (!scene.IsValid() || !scene.IsLoaded() || !IsLoadedHere(scene) || IsRequested(scene, scenesToLoad)) {
            continue;
        }
        std::erase(loadedScenes, scene);
        Engine::SceneManager::UnloadSceneAsync(scene);
    }
}

Engine::Routine Scenes::DoSceneUnloadingAsync(std::vector<std::string> scenesToLoad, LoadingOperationProgress progress) {
    parent.loadingProgress = progress.start;
    const int sceneCount = Engine::SceneManager::SceneCount();
    if (sceneCount < 2) {
        co_return;
    }
    CleanupDynamicObjectsScene();
    for (int i = sceneCount - 1; i >= 0; --i) {
        parent.loadingProgress =
            progress.At(1.0f - static_cast<float>(i) / static_cast<float>(sceneCount - 1), 1.0f);
        if (i >= Engine::SceneManager::SceneCount()) {
            continue;
        }
        const Engine::Scene scene = Engine::SceneManager::GetSceneAt(i);
        if (!scene.IsValid() || !scene.IsLoaded() || !IsLoadedHere(scene) || IsRequested(scene, scenesToLoad)) {
            continue;
        }
        std::erase(loadedScenes, scene);
        const Engine::AsyncOperationPtr operation = Engine::SceneManager::UnloadSceneAsync(scene);
        while (!operation->IsDone()) {
            co_await Engine::NextFrame();
        }
    }
}

void Scenes::RequireScenes(const std::vector<std::string>& scenesToLoad) {
    if (scenesToLoad.empty()) {
        throw Engine::ArgumentError("No scenes to load");
    }
}

void Scenes::EnsureDynamicObjectsScene() {
    if (!DynamicObjectsScene.IsValid() || !DynamicObjectsScene.IsLoaded()) {
        DynamicObjectsScene = Engine::SceneManager::CreateScene(DynamicObjectsSceneName);
    }
}

void Scenes::ActivateLastScene(const std::vector<std::string>& scenesToLoad) {
    const std::string name = SceneNameFromPath(scenesToLoad.back());
    const Engine::Scene scene = Engine::SceneManager::GetSceneByName(name);
    if (!scene.IsValid() || !scene.IsLoaded() || !Engine::SceneManager::SetActiveScene(scene)) {
        throw Engine::Exception("Error setting active scene (" + name + ") - it is not loaded.");
    }
}

Engine::Routine Scenes::DoSceneLoadingAsync(std::vector<std::string> scenesToLoad, LoadingOperationProgress progress) {
    parent.loadingProgress = progress.start;
    RequireScenes(scenesToLoad);
    std::set<std::string> open;
    for (int i = 0; i < Engine::SceneManager::SceneCount(); ++i) {
        open.insert(Engine::SceneManager::GetSceneAt(i).Name());
    }
    const float count = static_cast<float>(scenesToLoad.size());
    for (std::size_t i = 0; i < scenesToLoad.size(); ++i) {
        parent.loadingProgress = progress.At(static_cast<float>(i), count);
        const std::string name = SceneNameFromPath(scenesToLoad[i]);
        if (!open.contains(name)) {
            co_await LoadSceneWithNameAsync(name);
            open.insert(name);
        }
    }
    EnsureDynamicObjectsScene();
    ActivateLastScene(scenesToLoad);
}

void Scenes::DoSceneLoading(const std::vector<std::string>& scenesToLoad, LoadingOperationProgress progress) {
    parent.loadingProgress = progress.start;
    RequireScenes(scenesToLoad);
    std::set<std::string> open;
    for (int i = 0; i < Engine::SceneManager::SceneCount(); ++i) {
        open.insert(Engine::SceneManager::GetSceneAt(i).Name());
    }
    activeSceneName = SceneNameFromPath(scenesToLoad.back());
    Engine::SceneManager::SceneLoaded().Remove(this, &Scenes::CheckForActiveScene);
    Engine::SceneManager::SceneLoaded().Add(this, &Scenes::CheckForActiveScene);
    const float count = static_cast<float>(scenesToLoad.size());
    for (std::size_t i = 0; i < scenesToLoad.size(); ++i) {
        parent.loadingProgress = progress.At(static_cast<float>(i), count);
        const std::string name = SceneNameFromPath(scenesToLoad[i]);
        if (!open.contains(name)) {
            LoadSceneWithName(name);
            open.insert(name);
        }
    }
    EnsureDynamicObjectsScene();
    // The last scene may have been open already, in which case no notice will come for it.
    if (const Engine::Scene scene = Engine::SceneManager::GetSceneByName(activeSceneName); scene.IsLoaded()) {
        CheckForActiveScene(scene, Engine::LoadSceneMode::Additive);
    }
}

void Scenes::CheckForActiveScene(Engine::Scene scene, Engine::LoadSceneMode) {
    if (scene.Name() != activeSceneName) {
        return;
    }
    Engine::SceneManager::SetActiveScene(scene);
    Engine::SceneManager::SceneLoaded().Remove(this, &Scenes::CheckForActiveScene);
}

void Scenes::AddOpenScenesToLoadedCache() {
    for (int i = 0; i < Engine::SceneManager::SceneCount(); ++i) {
        AddToLoaded(Engine::SceneManager::GetSceneAt(i));
    }
}

void Scenes::CleanupDynamicObjectsScene() {
    if (!DynamicObjectsScene.IsValid()) {
        return;
    }
    std::vector<Engine::GameObject*> roots = DynamicObjectsScene.GetRootGameObjects();
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) {
        Engine::Object::Destroy(*it);
    }
}

} // namespace Korvo::Loading
