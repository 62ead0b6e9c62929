#include "framework/loading/LoadingSystem.h"

#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "framework/loading/ILoaded.h"
#include "framework/loading/IUnloaded.h"

namespace Korvo::Loading {

namespace {

constexpr LoadingOperationProgress ManifestBand{1, 2};
constexpr LoadingOperationProgress FirstUnloadBand{2, 5};
constexpr LoadingOperationProgress BundleUnloadBand{5, 10};
constexpr LoadingOperationProgress BundleLoadBand{10, 70};
constexpr LoadingOperationProgress SceneLoadBand{70, 92};
constexpr LoadingOperationProgress SecondUnloadBand{92, 95};
constexpr LoadingOperationProgress CustomBand{95, 99};

// Every component of type T in every loaded scene and in the scene of objects kept across
// loads, inactive ones included.
template <class T>
std::vector<T*> ComponentsInLoadedScenes() {
    std::vector<Engine::Scene> sceneList;
    for (int i = 0; i < Engine::SceneManager::SceneCount(); ++i) {
        sceneList.push_back(Engine::SceneManager::GetSceneAt(i));
    }
    sceneList.push_back(Engine::SceneManager::PersistentScene());
    std::vector<T*> found;
    for (const Engine::Scene& scene : sceneList) {
        for (Engine::GameObject* root : scene.GetRootGameObjects()) {
            for (T* component : root->GetComponentsInChildren<T>(true)) {
                found.push_back(component);
            }
        }
    }
    return found;
}

std::string Describe(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "An unknown error occurred";
    }
}

} // namespace

LoadingSystem::LoadingSystem() = default;
LoadingSystem::~LoadingSystem() = default;

void LoadingSystem::Setup() {
    assetBundles = std::make_unique<AssetBundles>(*this);
    scenes = std::make_unique<Scenes>(*this);
}

void LoadingSystem::SetupSceneObjects() { scenes->AddOpenScenesToLoadedCache(); }

void LoadingSystem::Cleanup() {
    if (scenes) {
        scenes->CleanupDynamicObjectsScene();
    }
    scenes.reset();
    assetBundles.reset();
}

std::vector<std::string> LoadingSystem::RequestedBundles(const LoadingParameters& settings) const {
    if (!assetBundles->isUsingAssetBundles()) {
        return settings.bundles.value_or(std::vector<std::string>{});
    }
    if (!settings.bundles || settings.bundles->empty()) {
        throw Engine::ArgumentError("No bundles to load provided");
    }
    return *settings.bundles;
}

std::vector<std::string> LoadingSystem::RequestedScenes(const LoadingParameters& settings) {
    if (!settings.scenes || settings.scenes->empty()) {
        throw Engine::ArgumentError("No scenes to load");
    }
    return *settings.scenes;
}

void LoadingSystem::StartNewLoadOperationAsync(LoadingParameters settings, SuccessCallback onLoadingSuccessful,
                                               FailureCallback onLoadingFailed) {
    StartRoutine(CatchExceptions(DoLoadingFlowAsync(std::move(settings), std::move(onLoadingSuccessful), onLoadingFailed),
                                 onLoadingFailed));
}

Engine::Routine LoadingSystem::CatchExceptions(Engine::Routine flow, FailureCallback onLoadingFailed) {
    std::exception_ptr error;
    try {
        co_await std::move(flow);
    } catch (...) {
        error = std::current_exception();
    }
    if (error) {
        ExceptionHandler(error, onLoadingFailed);
    }
}

void LoadingSystem::ExceptionHandler(const std::exception_ptr& error, const FailureCallback& onLoadingFailed) {
    loadingProgress = 100.0f;
    if (onLoadingFailed) {
        onLoadingFailed(Describe(error));
    }
}

Engine::Routine LoadingSystem::DoLoadingFlowAsync(LoadingParameters settings, SuccessCallback onLoadingSuccessful,
                                                  FailureCallback onLoadingFailed) {
    if (isCurrentlyLoading()) {
        throw Engine::InvalidOperationError("Cannot start a new loading flow as loading is already in progress");
    }
    bool succeeded = false;
    std::exception_ptr error;
    try {
        PrepareLoading();
        const bool usingBundles = assetBundles->isUsingAssetBundles();
        const std::vector<std::string> sceneList = RequestedScenes(settings);
        const std::vector<std::string> bundleList = RequestedBundles(settings);
        if (usingBundles) {
            co_await assetBundles->LoadAssetBundleManifestAsync(ManifestBand);
        }
        co_await scenes->DoSceneUnloadingAsync(sceneList, FirstUnloadBand);
        assetBundles->DoAssetBundleUnloading(bundleList, BundleUnloadBand);
        co_await assetBundles->DoAssetBundleLoadingAsync(bundleList, BundleLoadBand);
        co_await scenes->DoSceneLoadingAsync(sceneList, SceneLoadBand);
        co_await scenes->DoSceneUnloadingAsync(sceneList, SecondUnloadBand);
        if (settings.customRoutinesAsync) {
            const float count = static_cast<float>(settings.customRoutinesAsync->size());
            for (std::size_t i = 0; i < settings.customRoutinesAsync->size(); ++i) {
                loadingProgress = CustomBand.At(static_cast<float>(i), count);
                co_await (*settings.customRoutinesAsync)[i]();
            }
        }
        FinishLoading();
        succeeded = true;
    } catch (...) {
        error = std::current_exception();
    }
    if (!succeeded) {
        if (onLoadingFailed) {
            onLoadingFailed("An unknown error occurred");
        }
    } else if (onLoadingSuccessful) {
        onLoadingSuccessful();
    }
    if (error) {
        std::rethrow_exception(error);
    }
}

void LoadingSystem::StartNewLoadOperation(LoadingParameters settings, SuccessCallback onLoadingSuccessful,
                                          FailureCallback onLoadingFailed) {
    DoLoadingFlow(std::move(settings), std::move(onLoadingSuccessful), std::move(onLoadingFailed));
}

void LoadingSystem::DoLoadingFlow(LoadingParameters settings, SuccessCallback onLoadingSuccessful,
                                  FailureCallback onLoadingFailed) {
    cachedSettings = std::move(settings);
    cachedSuccessAction = std::move(onLoadingSuccessful);
    cachedFailureAction = std::move(onLoadingFailed);
    try {
        PrepareLoading();
        const std::vector<std::string> sceneList = RequestedScenes(*cachedSettings);
        const std::vector<std::string> bundleList = RequestedBundles(*cachedSettings);
        if (assetBundles->isUsingAssetBundles()) {
            assetBundles->LoadAssetBundleManifest(ManifestBand);
        }
        scenes->DoSceneUnloading(sceneList, false, FirstUnloadBand);
        assetBundles->DoAssetBundleUnloading(bundleList, BundleUnloadBand);
        assetBundles->DoAssetBundleLoading(bundleList, BundleLoadBand);
        scenes->DoSceneLoading(sceneList, SceneLoadBand);
        scenes->DoSceneUnloading(sceneList, true, SecondUnloadBand);
        // The engine builds scenes loaded this way at once, so they may all be here already; if
        // not, the scene-loaded notices finish the operation.
        Engine::SceneManager::SceneLoaded().Remove(this, &LoadingSystem::FinishLoadingWhenAllScenesAreLoaded);
        Engine::SceneManager::SceneLoaded().Add(this, &LoadingSystem::FinishLoadingWhenAllScenesAreLoaded);
        FinishLoadingWhenAllScenesAreLoaded(Engine::Scene(), Engine::LoadSceneMode::Additive);
    } catch (const std::exception& error) {
        Engine::SceneManager::SceneLoaded().Remove(this, &LoadingSystem::FinishLoadingWhenAllScenesAreLoaded);
        if (cachedFailureAction) {
            cachedFailureAction(error.what());
        }
    }
}

void LoadingSystem::FinishLoadingWhenAllScenesAreLoaded(Engine::Scene, Engine::LoadSceneMode) {
    if (!cachedSettings || !cachedSettings->scenes) {
        return;
    }
    for (const std::string& entry : *cachedSettings->scenes) {
        const Engine::Scene scene = Engine::SceneManager::GetSceneByName(Scenes::SceneNameFromPath(entry));
        if (!scene.IsValid() || !scene.IsLoaded()) {
            return;
        }
    }
    Engine::SceneManager::SceneLoaded().Remove(this, &LoadingSystem::FinishLoadingWhenAllScenesAreLoaded);
    // Clear the operation before its callbacks run, which may start the next one.
    const LoadingParameters settings = std::move(*cachedSettings);
    cachedSettings.reset();
    const SuccessCallback success = std::move(cachedSuccessAction);
    const FailureCallback failure = std::move(cachedFailureAction);
    try {
        if (settings.customRoutines) {
            const float count = static_cast<float>(settings.customRoutines->size());
            for (std::size_t i = 0; i < settings.customRoutines->size(); ++i) {
                loadingProgress = CustomBand.At(static_cast<float>(i), count);
                (*settings.customRoutines)[i]();
            }
        }
        FinishLoading();
        if (success) {
            success();
        }
    } catch (const std::exception& error) {
        if (failure) {
            failure(error.what());
        }
    }
}

void LoadingSystem::PrepareLoading() {
    loadingProgress = 0.0f;
    BroadcastUnloadingMessage();
}

void LoadingSystem::FinishLoading() {
    BroadcastLoadedMessage();
    loadingProgress = 100.0f;
}

void LoadingSystem::BroadcastUnloadingMessage() {
    OnUnload.Invoke();
    for (IUnloaded* component : ComponentsInLoadedScenes<IUnloaded>()) {
        component->OnUnload();
    }
}

void LoadingSystem::BroadcastLoadedMessage() {
    OnLoaded.Invoke();
    for (ILoaded* component : ComponentsInLoadedScenes<ILoaded>()) {
        component->OnLoaded();
    }
}

} // namespace Korvo::Loading
