/*
 * Turns the chosen region into the active game mode and moves on, or returns to the game
 * selection.
 */
#include "game/states/RegionSelectState.h"

#include "framework/core/GameStateSystem.h"
#include "game/quiz/GameMode.h"
#include "game/states/GameSelectState.h"
#include "game/states/InGameState.h"
#include "game/states/PreGameState.h"

namespace GameStates {

void RegionSelectState::ProceedToNextState(const std::string& gameModeGUID) {
    // Set before the state change, because the pre-game screen works from the in-game state's
    // active mode.
    gameStateSystem->GetState<InGameState>().activeGameMode = GameMode::CreateGameModeFromGUID(gameModeGUID);
    gameStateSystem->ChangeState<PreGameState>();
}

void RegionSelectState::GoBackToPreviousState() { gameStateSystem->ChangeState<GameSelectState>(); }

} // namespace GameStates
