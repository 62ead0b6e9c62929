#include "game/states/LoadingToBackendState.h"

#include "framework/core/GameStateSystem.h"
#include "framework/core/Systems.h"
#include "framework/loading/LoadingSystem.h"
#include "game/quiz/Globe.h"
#include "game/states/FrontendContent.h"
#include "game/states/InGameState.h"
#include "game/states/LoadingFailure.h"

namespace GameStates {

void LoadingToBackendState::OnStateEnabled() {
    auto* loading = Korvo::Systems::Get<Korvo::Loading::LoadingSystem>();
    loading->GetScenes().CleanupDynamicObjectsScene();

    std::vector<std::string> bundles = FrontendContent::FrontendBundles;
    bundles.push_back(FrontendContent::BackendBundle);
    // Everything loaded now stays loaded.
    for (const std::string& loaded : loading->GetAssetBundles().LoadedAssetBundleNames()) {
        bundles.push_back(loaded);
    }
    std::vector<std::string> scenes = FrontendContent::FrontendScenes;
    scenes.push_back(FrontendContent::BackendScene);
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
                states->ChangeState<InGameState>();
            }
        },
        [states, this](const std::string& message) { ShowLoadingError(*states, *this, message); });
}

} // namespace GameStates
