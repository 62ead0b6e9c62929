#pragma once
// Scene: a handle to one scene of the current runtime (loaded, unloading or released).
// Copies name the same scene; a default-constructed handle names none.

#include <string>
#include <vector>

namespace Engine {

class GameObject;

enum class LoadSceneMode { Single, Additive };

class Scene {
public:
    Scene() = default;
    explicit Scene(int handle) : handle(handle) {}

    int Handle() const { return handle; }
    // True while the runtime still holds the scene (loaded or waiting to be released).
    bool IsValid() const;
    bool IsLoaded() const;
    // The scene's name; empty for an invalid handle.
    const std::string& Name() const;
    int RootCount() const;
    // The scene's root objects in order; pointers live no longer than the caller's statement.
    std::vector<GameObject*> GetRootGameObjects() const;

    bool operator==(const Scene&) const = default;

private:
    int handle = 0;
};

} // namespace Engine
