/*
 * Starts one asynchronous load on entry and leaves the outcome to two callbacks, one for the title
 * state and one for the error notice.
 */
#include "game/states/LoadingToFrontendState.h"

#include "framework/core/GameStateSystem.h"
#include "framework/core/Systems.h"
#include "framework/loading/LoadingSystem.h"
#include "game/states/FrontendContent.h"
#include "game/states/LoadingFailure.h"
#include "game/states/TitleState.h"

namespace GameStates {

void LoadingToFrontendState::OnStateEnabled() {
    auto* loading = Korvo::Systems::Get<Korvo::Loading::LoadingSystem>();
    loading->GetScenes().CleanupDynamicObjectsScene();
    Korvo::GameStateSystem* states = gameStateSystem;
    loading->StartNewLoadOperationAsync(
        Korvo::Loading::LoadingParameters(FrontendContent::FrontendBundles, FrontendContent::FrontendScenes),
        [states, this] {
            // Compared when the load ends, not when it starts, so a late success cannot pull the
            // player out of another state.
            if (states->CurrentGameState() == this) {
                states->ChangeState<TitleState>();
            }
        },
        [states, this](const std::string& message) { ShowLoadingError(*states, *this, message); });
}

} // namespace GameStates
