#pragma once
// BundledScene: a serialisable reference to one scene inside a scene bundle. In data:
// {"pathToSceneInProject": "Scenes/Earth.json", "pathToSceneBundle": "earth_scenes_earth",
// "nameOfSceneInBundle": "Earth"}.

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/SceneManager.h"
#include "framework/loading/BundledSceneSerialisable.h"

namespace Engine {
class TypeRegistry;
}

namespace Korvo::Loading {

class BundledScene : public BundledSceneSerialisable {
public:
    std::string pathToSceneInProject;
    std::string pathToSceneBundle;
    std::string nameOfSceneInBundle;

    BundledScene() = default;
    BundledScene(const BundledScene& other);
    BundledScene& operator=(const BundledScene& other);
    ~BundledScene() override;

    // With bundles: loads the scene out of its bundle, additively (`loadMode` is ignored).
    // Without: asks the engine to load the scene of `pathToSceneInProject` in `loadMode`.
    void LoadLinkedScene(Engine::LoadSceneMode loadMode);
    // As LoadLinkedScene, on later frames; `callback` runs when the scene has arrived (without
    // bundles: on every later scene-loaded notice, for as long as this reference exists).
    void LoadLinkedSceneAsync(Engine::LoadSceneMode loadMode, std::function<void()> callback);

    bool IsEmpty() const { return pathToSceneInProject.empty() || pathToSceneBundle.empty() || nameOfSceneInBundle.empty(); }
    bool operator==(const BundledScene& other) const;
    std::size_t Hash() const;
    std::string ToString() const;

    static void RegisterFields(Engine::TypeRegistry& registry);

private:
    // The notice handler of an asynchronous load without bundles.
    std::optional<Engine::EventToken> sceneLoadedToken;
};

} // namespace Korvo::Loading
