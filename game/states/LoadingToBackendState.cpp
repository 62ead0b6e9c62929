/*
 * Builds the list of content a session needs, loads it asynchronously and then picks the state
 * that follows. The success callback goes on to OnLoaded only if this state is still current.
 * OnLoaded builds the screens when the loaded scene is not the one they were built in, then enters
 * the review or the game.
 */
#include "game/states/LoadingToBackendState.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "framework/core/GameStateSystem.h"
#include "framework/core/Systems.h"
#include "framework/loading/LoadingSystem.h"
#include "game/quiz/Globe.h"
#include "game/states/FrontendContent.h"
#include "game/states/InGameState.h"
#include "game/states/LoadingFailure.h"
#include "game/states/ReviewState.h"
#include "game/ui/BackendLayout.h"

namespace GameStates {

void LoadingToBackendState::OnStateEnabled() {
    auto* loading = Korvo::Systems::Get<Korvo::Loading::LoadingSystem>();
    loading->GetScenes().CleanupDynamicObjectsScene();

    // Copies, so that the additions below leave the shared front-end lists unchanged.
    std::vector<std::string> bundles = FrontendContent::FrontendBundles;
    bundles.push_back(FrontendContent::BackendBundle);
    // Everything loaded now stays loaded.
    for (const std::string& loaded : loading->GetAssetBundles().LoadedAssetBundleNames()) {
        bundles.push_back(loaded);
    }
    std::vector<std::string> scenes = FrontendContent::FrontendScenes;
    scenes.push_back(FrontendContent::BackendScene);
    // The active mode must be chosen before this state is entered, as it decides whether the
    // globe's content is loaded.
    const GameMode* mode = gameStateSystem->GetState<InGameState>().activeGameMode.get();
    if (dynamic_cast<const GameModes::Globe*>(mode) != nullptr) {
        bundles.push_back(FrontendContent::EarthBundle);
        scenes.push_back(FrontendContent::EarthScene);
    }

    Korvo::GameStateSystem* states = gameStateSystem;
    loading->StartNewLoadOperationAsync(
        Korvo::Loading::LoadingParameters(std::move(bundles), std::move(scenes)),
        [states, this] {
            if (states->CurrentGameState() == this) {
                OnLoaded();
            }
        },
        [states, this](const std::string& message) { ShowLoadingError(*states, *this, message); });
}

void LoadingToBackendState::OnLoaded() {
    const Engine::Scene backend = Engine::SceneManager::GetSceneByName(FrontendContent::BackendScene);
    // Screens are rebuilt when there are none yet, when the scene is a different one, or when the
    // scene they were built in is no longer loaded.
    if (!backendAssets || !(builtInto == backend) || !builtInto.IsLoaded()) {
        // Built into a separate store first: if Build throws, backendAssets and builtInto keep
        // their earlier values.
        auto assets = std::make_unique<Engine::DataAssetStore>();
        try {
            Zemlo::UI::BackendLayout::Build(*assets);
        } catch (...) {
            Engine::Log::Exception("putting the back end together", std::current_exception());
            ShowLoadingError(*gameStateSystem, *this, "the back end's screens could not be built");
            return;
        }
        backendAssets = std::move(assets);
        builtInto = backend;
    }
    if (reviewNext) {
        gameStateSystem->ChangeState<ReviewState>();
    } else {
        gameStateSystem->ChangeState<InGameState>();
    }
}

} // namespace GameStates
