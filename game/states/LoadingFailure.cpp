/*
 * Logs every loading failure, but redirects the game only if the failed loading state is still
 * current.
 */
#include "game/states/LoadingFailure.h"

#include "engine/core/Log.h"
#include "framework/core/GameStateSystem.h"
#include "game/states/LoadingError_NotificationState.h"
#include "game/states/TitleState.h"

namespace GameStates {

void ShowLoadingError(Korvo::GameStateSystem& states, const Korvo::GameState& loadingState, const std::string& message) {
    Engine::Log::Error("Loading failed: " + message);
    if (states.CurrentGameState() != &loadingState) {
        return;
    }
    auto& notification = states.GetState<LoadingError_NotificationState>();
    // Set on each failure, because leaving the notification state clears its action.
    notification.Setup([&states] { states.ChangeState<TitleState>(); });
    states.ChangeState(&notification);
}

} // namespace GameStates
