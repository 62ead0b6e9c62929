/*
 * Validates the save game on entry and writes it on the way back, before changing to the title.
 */
#include "game/states/OptionsState.h"

#include "framework/core/GameStateSystem.h"
#include "game/services/PrimarySaveGame.h"
#include "game/states/TitleState.h"

namespace GameStates {

void OptionsState::OnStateEnabled() { PrimarySaveGame::GetValidated(); }

void OptionsState::GoBackToPreviousState() {
    PrimarySaveGame::WriteToDisk();
    gameStateSystem->ChangeState<TitleState>();
}

} // namespace GameStates
