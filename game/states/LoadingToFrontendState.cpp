#include "game/states/LoadingToFrontendState.h"

#include <exception>

#include "engine/core/Log.h"
#include "framework/core/GameStateSystem.h"
#include "game/states/LoadingError_NotificationState.h"
#include "game/states/TitleState.h"
#include "game/ui/FrontendLayout.h"

namespace GameStates {

void LoadingToFrontendState::OnStateUpdate(float deltaTime) {
    (void)deltaTime;
    if (!frontendAssets) {
        frontendAssets = std::make_unique<Engine::DataAssetStore>();
        try {
            Zemlo::UI::FrontendLayout::Build(*frontendAssets);
        } catch (...) {
            Engine::Log::Exception("putting the front end together", std::current_exception());
            Korvo::GameStateSystem* states = gameStateSystem;
            auto& notification = states->GetState<LoadingError_NotificationState>();
            notification.Setup([states] { states->ChangeState<TitleState>(); });
            gameStateSystem->ChangeState(&notification);
            return;
        }
    }
    gameStateSystem->ChangeState<TitleState>();
}

} // namespace GameStates
