/*
 * Passes the chosen mode's GUID, or a step back, straight on to RegionSelectState through the game
 * state system; without such a system both calls do nothing.
 */
#include "game/ui/RegionSelectScreen.h"

#include "framework/core/GameStateSystem.h"
#include "game/states/RegionSelectState.h"

namespace Zemlo::UI {

void RegionSelectScreen::Choose(const std::string& gameModeGUID) {
    if (Korvo::GameStateSystem* states = GetGameStateSystem()) {
        states->GetState<GameStates::RegionSelectState>().ProceedToNextState(gameModeGUID);
    }
}

void RegionSelectScreen::GoBack() {
    if (Korvo::GameStateSystem* states = GetGameStateSystem()) {
        states->GetState<GameStates::RegionSelectState>().GoBackToPreviousState();
    }
}

} // namespace Zemlo::UI
