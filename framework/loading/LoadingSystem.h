#pragma once
// LoadingSystem: runs loading operations: unload the scenes and bundles no longer wanted, load
// the requested bundles and scenes, run custom steps, then tell every component that loading
// has finished. One operation at a time; progress runs from 0 to 100 through fixed bands:
//   prepare 0, manifest 1-2, unload scenes 2-5, unload bundles 5-10, load bundles 10-70,
//   load scenes 70-92, unload scenes again 92-95, custom routines 95-99, finish 100.
//
// The asynchronous flow (the one the game uses) runs as a routine on the registry's driver. Its
// failures reach onLoadingFailed: an error inside the flow first as "An unknown error occurred"
// and then with the error's own message (so receivers must tolerate a second call); a second
// operation started while one runs, only with its message. A failed operation never calls
// onLoadingSuccessful, and leaves the progress at 100 so that a later operation can start.
//
// The host engine has no physics simulation, background-loading priority, unused-asset sweep or
// garbage collector, so the flow's steps for them do nothing.

#include <exception>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "framework/core/Systems.h"
#include "framework/loading/AssetBundles.h"
#include "framework/loading/LoadingOperationProgress.h"
#include "framework/loading/LoadingParameters.h"
#include "framework/loading/Scenes.h"

namespace Korvo::Loading {

class LoadingSystem : public Korvo::Systems::System {
public:
    using SuccessCallback = std::function<void()>;
    using FailureCallback = std::function<void(const std::string& message)>;

    static constexpr const char* MainAssetBundleName = "AssetBundles";

    LoadingSystem();
    ~LoadingSystem() override;

    int Priority() const override { return std::numeric_limits<int>::max() - 110; }
    // Creates the bundle and scene managers.
    void Setup() override;
    // Records every scene open now as loaded by this system.
    void SetupSceneObjects() override;
    // Destroys the dynamic objects and drops both managers.
    void Cleanup() override;

    // Starts the asynchronous flow on the registry's driver and returns at once.
    void StartNewLoadOperationAsync(LoadingParameters settings, SuccessCallback onLoadingSuccessful,
                                    FailureCallback onLoadingFailed);
    // Runs the synchronous-style flow; its last steps run when every requested scene has arrived.
    void StartNewLoadOperation(LoadingParameters settings, SuccessCallback onLoadingSuccessful,
                               FailureCallback onLoadingFailed);

    // True while the progress is strictly between 0 and 100.
    bool isCurrentlyLoading() const { return loadingProgress > 0.0f && loadingProgress < 100.0f; }

    AssetBundles& GetAssetBundles() { return *assetBundles; }
    Scenes& GetScenes() { return *scenes; }

    // Percent, 0 to 100; the managers move it through their bands.
    float loadingProgress = 0.0f;
    // Raised at the end and at the start of every operation, before the components hear of it.
    Engine::Event<> OnLoaded;
    Engine::Event<> OnUnload;

private:
    Engine::Routine CatchExceptions(Engine::Routine flow, FailureCallback onLoadingFailed);
    void ExceptionHandler(const std::exception_ptr& error, const FailureCallback& onLoadingFailed);
    Engine::Routine DoLoadingFlowAsync(LoadingParameters settings, SuccessCallback onLoadingSuccessful,
                                       FailureCallback onLoadingFailed);
    void DoLoadingFlow(LoadingParameters settings, SuccessCallback onLoadingSuccessful, FailureCallback onLoadingFailed);
    void FinishLoadingWhenAllScenesAreLoaded(Engine::Scene scene, Engine::LoadSceneMode mode);

    void PrepareLoading();
    void FinishLoading();
    void BroadcastUnloadingMessage();
    void BroadcastLoadedMessage();
    // The bundles to leave loaded, checked: "No bundles to load provided" when bundles are in use.
    std::vector<std::string> RequestedBundles(const LoadingParameters& settings) const;
    static std::vector<std::string> RequestedScenes(const LoadingParameters& settings);

    std::unique_ptr<AssetBundles> assetBundles;
    std::unique_ptr<Scenes> scenes;
    std::optional<LoadingParameters> cachedSettings;
    SuccessCallback cachedSuccessAction;
    FailureCallback cachedFailureAction;
};

} // namespace Korvo::Loading
