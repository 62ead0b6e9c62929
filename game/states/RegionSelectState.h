#pragma once
// RegionSelectState: the choice among the regional modes.

#include <string>

#include "framework/core/GameState.h"

namespace GameStates {

class RegionSelectState : public Korvo::GameState {
public:
    // Creates the regional mode from its identifier, makes it the active mode and goes to the
    // pre-game screen; an unknown identifier is CreateGameModeFromGUID's error.
    void ProceedToNextState(const std::string& gameModeGUID);
    void GoBackToPreviousState();
};

} // namespace GameStates
