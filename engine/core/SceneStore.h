#pragma once
// SceneStore: the current runtime's scene records, behind SceneManager and Scene. Internal to
// the engine.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"

namespace Engine {

class GameObject;

struct SceneRecord {
    int handle = 0;
    std::string name;
    bool isLoaded = false;
    bool isBuilding = false;    // a builder is running: new objects wait to be activated
    bool isPersistent = false;  // the DontDestroyOnLoad scene
    std::vector<std::unique_ptr<GameObject>> roots;
    std::vector<Ref<GameObject>> movedOut; // roots moved to another scene while the builder ran
};

class SceneStore {
public:
    SceneStore();
    ~SceneStore();

    SceneRecord* Find(int handle);
    SceneRecord& Get(int handle); // an invalid-operation error for an unknown handle

    void RegisterBuilder(std::string name, SceneManager::Builder builder);
    bool HasBuilder(std::string_view name) const;
    void UnregisterBuilder(std::string_view name);

    Scene Load(std::string_view name, LoadSceneMode mode);
    AsyncOperationPtr LoadAsync(std::string_view name, LoadSceneMode mode);
    AsyncOperationPtr UnloadAsync(Scene scene);
    Scene CreateEmpty(std::string name);

    Scene Active() const { return Scene(activeHandle); }
    bool SetActive(Scene scene);
    const std::vector<int>& LoadedOrder() const { return loaded; }
    Scene Persistent();

    // Releases the records of unloaded scenes (their objects are destroyed by then).
    void ReleaseUnloaded();
    // Tears down and frees every scene, the persistent one included.
    void DestroyAll();

    Event<Scene, LoadSceneMode> sceneLoaded;
    Event<Scene> sceneUnloaded;

private:
    SceneRecord& NewRecord(std::string name);
    void Build(SceneRecord& record, const SceneManager::Builder& builder, LoadSceneMode mode);
    void Unload(SceneRecord& record);
    const SceneManager::Builder& BuilderFor(std::string_view name) const;

    std::map<int, std::unique_ptr<SceneRecord>> records;
    std::vector<int> loaded; // in load order
    std::map<std::string, SceneManager::Builder, std::less<>> builders;
    int activeHandle = 0;
    int persistentHandle = 0;
    int lastHandle = 0;
};

} // namespace Engine
