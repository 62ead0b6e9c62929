#pragma once
// NeutralUserAgeRequestState: the age question asked once, on the first Start.

#include "framework/core/GameState.h"

namespace GameStates {

class NeutralUserAgeRequestState : public Korvo::GameState {
public:
    // Hands the answer to the title state, which stores it and carries on with Start.
    void ProceedToNextState(bool isUserOverSixteen);
};

} // namespace GameStates
