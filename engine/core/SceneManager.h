#pragma once
// SceneManager: loads and unloads the scenes of the current runtime.
//
// Scenes are made by builders registered under a name (in code, or by an asset bundle for each
// scene file it holds): a builder creates the scene's objects (GameObject::Create(name, scene)).
// A builder that raises an error leaves no scene behind (its objects are destroyed). While a builder runs, the new objects are not
// yet awake; when it returns, every object of the scene is activated in order (Awake and
// OnEnable), then those the builder moved to another scene, the scene becomes active if it is
// a single load or no scene is active, and SceneLoaded is raised. A single load unloads every
// loaded scene first. Unloaded scenes' objects are destroyed at the end of the frame. Objects
// passed to DontDestroyOnLoad live in a scene of their own, "DontDestroyOnLoad", which no load
// or unload touches and which is not counted among the loaded scenes.

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Event.h"
#include "engine/core/Scene.h"

namespace Engine {

class SceneManager {
public:
    using Builder = std::function<void(Scene)>;

    // Registers the builder of the scene `name`; a second builder for a name is an
    // invalid-operation error.
    static void RegisterSceneBuilder(std::string name, Builder builder);
    static bool IsSceneRegistered(std::string_view name);
    // Forgets the builder of `name` (an asset bundle's scenes when it unloads); loads already
    // requested still build. Nothing happens for an unknown name.
    static void UnregisterSceneBuilder(std::string_view name);

    // Loads a registered scene now. An unknown name is an argument error.
    static Scene LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    // Loads a registered scene at the asynchronous-operations step of the next frame.
    static AsyncOperationPtr LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    // Unloads a loaded scene at the asynchronous-operations step of the next frame. A scene
    // that is not loaded is an argument error.
    static AsyncOperationPtr UnloadSceneAsync(Scene scene);
    static AsyncOperationPtr UnloadSceneAsync(std::string_view name);

    // Makes an empty loaded scene at run time; a name already loaded is an argument error.
    static Scene CreateScene(std::string name);

    // The scene that GameObject::Create(name) puts objects in; invalid when none is loaded.
    static Scene GetActiveScene();
    // Makes a loaded scene active; false (nothing changes) for one that is not loaded.
    static bool SetActiveScene(Scene scene);

    static int SceneCount();
    static Scene GetSceneAt(int index);
    // The first loaded scene with that name, or an invalid handle.
    static Scene GetSceneByName(std::string_view name);

    // Moves a root object (and its children) to another loaded scene.
    static void MoveGameObjectToScene(GameObject& object, Scene scene);
    // Keeps a root object across scene loads; for a child this is an argument error.
    static void DontDestroyOnLoad(GameObject& object);
    // The scene of the objects kept across loads; objects can be created in it directly.
    static Scene PersistentScene();

    // Raised after a scene has been built and activated.
    static Event<Scene, LoadSceneMode>& SceneLoaded();
    // Raised when a scene stops being loaded.
    static Event<Scene>& SceneUnloaded();
};

} // namespace Engine
