#include "game/states/LoadingToFrontendState.h"

#include <exception>

#include "engine/core/Log.h"
#include "framework/core/GameStateSystem.h"
#include "framework/core/Systems.h"
#include "framework/loading/LoadingSystem.h"
#include "game/states/FrontendContent.h"
#include "game/states/LoadingFailure.h"
#include "game/states/TitleState.h"
#include "game/ui/FrontendLayout.h"

namespace GameStates {

void LoadingToFrontendState::OnStateEnabled() {
    auto* loading = Korvo::Systems::Get<Korvo::Loading::LoadingSystem>();
    loading->GetScenes().CleanupDynamicObjectsScene();
    Korvo::GameStateSystem* states = gameStateSystem;
    loading->StartNewLoadOperationAsync(
        Korvo::Loading::LoadingParameters(FrontendContent::FrontendBundles, FrontendContent::FrontendScenes),
        [states, this] {
            if (states->CurrentGameState() == this) {
                OnLoaded();
            }
        },
        [states, this](const std::string& message) { ShowLoadingError(*states, *this, message); });
}

void LoadingToFrontendState::OnLoaded() {
    if (!frontendAssets) {
        auto assets = std::make_unique<Engine::DataAssetStore>();
        try {
            Zemlo::UI::FrontendLayout::Build(*assets);
        } catch (...) {
            Engine::Log::Exception("putting the front end together", std::current_exception());
            ShowLoadingError(*gameStateSystem, *this, "the front end's screens could not be built");
            return;
        }
        frontendAssets = std::move(assets);
    }
    gameStateSystem->ChangeState<TitleState>();
}

} // namespace GameStates
