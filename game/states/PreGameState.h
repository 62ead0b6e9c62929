#pragma once
// PreGameState: the chosen mode before play. Play loads the in-game content; Back returns to the
// selection the mode was chosen from.

#include "framework/core/GameState.h"

namespace GameStates {

class PreGameState : public Korvo::GameState {
public:
    // Hands the practice choice to the in-game state and loads the in-game content.
    void ProceedToNextState(bool isPracticeModeEnabled);
    // To the region selection for a regional mode, else to the game selection.
    void GoBackToPreviousState();
};

} // namespace GameStates
