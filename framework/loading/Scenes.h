#pragma once
// Scenes: the loading system's manager of scenes. Loads scenes additively, remembers the ones it
// loaded or found open at start (only those are ever unloaded by it), keeps the scene
// "DynamicObjects" for objects made at run time, and sets the active scene. Requested scenes are
// named by name or by path: only the file name without extension counts, also when deciding which
// open scenes stay. Main thread only.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "framework/loading/LoadingOperationProgress.h"

namespace Korvo::Loading {

class LoadingSystem;

class Scenes {
public:
    static constexpr const char* DynamicObjectsSceneName = "DynamicObjects";

    explicit Scenes(LoadingSystem& parent);
    ~Scenes();
    Scenes(const Scenes&) = delete;
    Scenes& operator=(const Scenes&) = delete;

    const std::vector<Engine::Scene>& GetLoadedScenes() const { return loadedScenes; }

    // Loads the scene additively at once; from the first call on, every scene that arrives is
    // recorded in loadedScenes (once).
    void LoadSceneWithName(const std::string& name);
    // Loads the scene additively on a later frame and records it. A scene that cannot be built
    // raises what its builder raised; an unknown name raises the engine's argument error.
    Engine::Routine LoadSceneWithNameAsync(std::string name);

    // Unloads the scenes this manager loaded that are not requested, last first; the immediate
    // form also unloads the dynamic-objects scene unless told to keep it, the asynchronous form
    // empties it instead. Nothing happens while fewer than two scenes are open.
    void DoSceneUnloading(const std::vector<std::string>& scenesToLoad, bool retainDynamicObjectsScene,
                          LoadingOperationProgress progress);
    Engine::Routine DoSceneUnloadingAsync(std::vector<std::string> scenesToLoad, LoadingOperationProgress progress);
    // Loads every requested scene not open yet, makes sure the dynamic-objects scene exists and
    // activates the last requested scene. Raises "No scenes to load" for an empty request and
    // "Error setting active scene (name) - it is not loaded." when the last one is missing.
    void DoSceneLoading(const std::vector<std::string>& scenesToLoad, LoadingOperationProgress progress);
    Engine::Routine DoSceneLoadingAsync(std::vector<std::string> scenesToLoad, LoadingOperationProgress progress);

    // Scene-loaded handler of the immediate loader: activates the awaited scene when it arrives.
    void CheckForActiveScene(Engine::Scene scene, Engine::LoadSceneMode mode);
    void AddOpenScenesToLoadedCache();
    // Destroys every root object of the dynamic-objects scene, last first.
    void CleanupDynamicObjectsScene();

    // "Assets/Scenes/Globals.unity" → "Globals".
    static std::string SceneNameFromPath(std::string_view path);

    LoadingSystem& parent;
    Engine::Scene DynamicObjectsScene;
    std::vector<Engine::Scene> loadedScenes;
    bool isListeningForSceneLoads = false;
    std::string activeSceneName;

private:
    void RecordLoadedScene(Engine::Scene scene, Engine::LoadSceneMode mode);
    void AddToLoaded(Engine::Scene scene);
    bool IsLoadedHere(Engine::Scene scene) const;
    static bool IsRequested(Engine::Scene scene, const std::vector<std::string>& scenesToLoad);
    void EnsureDynamicObjectsScene();
    void ActivateLastScene(const std::vector<std::string>& scenesToLoad);
    static void RequireScenes(const std::vector<std::string>& scenesToLoad);
};

} // namespace Korvo::Loading
