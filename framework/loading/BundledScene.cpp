#include "framework/loading/BundledScene.h"

#include "engine/core/Runtime.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/core/Systems.h"
#include "framework/loading/LoadingSystem.h"

namespace Korvo::Loading {

namespace {

LoadingSystem* Loader() { return Systems::Get<LoadingSystem>(); }

bool UsingBundles() {
    LoadingSystem* system = Loader();
    return system && system->GetAssetBundles().isUsingAssetBundles();
}

} // namespace

BundledScene::BundledScene(const BundledScene& other)
    : BundledSceneSerialisable(other),
      pathToSceneInProject(other.pathToSceneInProject),
      pathToSceneBundle(other.pathToSceneBundle),
      nameOfSceneInBundle(other.nameOfSceneInBundle) {}

BundledScene& BundledScene::operator=(const BundledScene& other) {
    pathToSceneInProject = other.pathToSceneInProject;
    pathToSceneBundle = other.pathToSceneBundle;
    nameOfSceneInBundle = other.nameOfSceneInBundle;
    return *this;
}

BundledScene::~BundledScene() {
    if (sceneLoadedToken && Engine::Runtime::TryCurrent()) {
        Engine::SceneManager::SceneLoaded().Remove(*sceneLoadedToken);
    }
}

void BundledScene::LoadLinkedScene(Engine::LoadSceneMode loadMode) {
    if (UsingBundles()) {
        Loader()->GetAssetBundles().LoadSceneFromBundle(pathToSceneBundle, nameOfSceneInBundle);
        return;
    }
    Engine::SceneManager::LoadScene(Scenes::SceneNameFromPath(pathToSceneInProject), loadMode);
}

void BundledScene::LoadLinkedSceneAsync(Engine::LoadSceneMode loadMode, std::function<void()> callback) {
    if (UsingBundles()) {
        LoadingSystem* system = Loader();
        system->StartRoutine(
            system->GetAssetBundles().LoadSceneFromBundleAsync(pathToSceneBundle, nameOfSceneInBundle, std::move(callback)));
        return;
    }
    if (sceneLoadedToken) {
        Engine::SceneManager::SceneLoaded().Remove(*sceneLoadedToken);
    }
    sceneLoadedToken = Engine::SceneManager::SceneLoaded().Add([callback = std::move(callback)](Engine::Scene, Engine::LoadSceneMode) {
        if (callback) {
            callback();
        }
    });
    Engine::SceneManager::LoadSceneAsync(Scenes::SceneNameFromPath(pathToSceneInProject), loadMode);
}

bool BundledScene::operator==(const BundledScene& other) const {
    return typeid(*this) == typeid(other) && pathToSceneBundle == other.pathToSceneBundle &&
           nameOfSceneInBundle == other.nameOfSceneInBundle;
}

std::size_t BundledScene::Hash() const {
    const std::size_t a = std::hash<std::string>{}(pathToSceneBundle);
    return a ^ (std::hash<std::string>{}(nameOfSceneInBundle) + 0x9e3779b9 + (a << 6) + (a >> 2));
}

std::string BundledScene::ToString() const {
    return "pathToSceneInProject: " + pathToSceneInProject + ", pathToSceneBundle: " + pathToSceneBundle +
           ", nameOfSceneInBundle: " + nameOfSceneInBundle;
}

void BundledScene::RegisterFields(Engine::TypeRegistry& registry) {
    registry.Register<BundledScene>("Korvo.Loading.BundledScene")
        .Field("pathToSceneInProject", &BundledScene::pathToSceneInProject)
        .Field("pathToSceneBundle", &BundledScene::pathToSceneBundle)
        .Field("nameOfSceneInBundle", &BundledScene::nameOfSceneInBundle);
}

} // namespace Korvo::Loading
