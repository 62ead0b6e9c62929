#pragma once
// PreGameState: the chosen mode before play. Play loads the in-game content; Review mistakes loads
// it too and reviews the questions of the mode kept from earlier games; Back returns to the
// selection the mode was chosen from.

#include "framework/core/GameState.h"

namespace GameStates {

class PreGameState : public Korvo::GameState {
public:
    // Hands the practice choice to the in-game state and loads the in-game content.
    void ProceedToNextState(bool isPracticeModeEnabled);
    // Loads the in-game content for the review of the mode's kept missed questions
    // (MissedQuestionHistory::KeptFor); nothing when none is kept.
    void ReviewKeptMistakes();
    // To the region selection for a regional mode, else to the game selection.
    void GoBackToPreviousState();
};

} // namespace GameStates
