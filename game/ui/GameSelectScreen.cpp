/*
 * Forwards a chosen mode or a step back to GameSelectState, and does nothing when there is no game
 * state system.
 */
#include "game/ui/GameSelectScreen.h"

#include "framework/core/GameStateSystem.h"
#include "game/states/GameSelectState.h"

namespace Zemlo::UI {

void GameSelectScreen::Choose(const std::string& gameModeGUID) {
    if (Korvo::GameStateSystem* states = GetGameStateSystem()) {
        // The identifier is passed on as it came, with no check here.
        states->GetState<GameStates::GameSelectState>().ProceedToNextState(gameModeGUID);
    }
}

void GameSelectScreen::GoBack() {
    if (Korvo::GameStateSystem* states = GetGameStateSystem()) {
        states->GetState<GameStates::GameSelectState>().GoBackToPreviousState();
    }
}

} // namespace Zemlo::UI
