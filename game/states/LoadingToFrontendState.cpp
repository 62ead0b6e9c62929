#include "game/states/LoadingToFrontendState.h"

#include <exception>

#include "engine/core/Application.h"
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
            // The front end cannot be shown: say so, and quit once the player has read it.
            Engine::Log::Exception("putting the front end together", std::current_exception());
            auto& notification = gameStateSystem->GetState<LoadingError_NotificationState>();
            notification.Setup([] { Engine::Application::Quit(); });
            gameStateSystem->ChangeState(&notification);
            return;
        }
    }
    gameStateSystem->ChangeState<TitleState>();
}

} // namespace GameStates
