/*
 * Passes the age answer to the title state and makes no state change of its own.
 */
#include "game/states/NeutralUserAgeRequestState.h"

#include "framework/core/GameStateSystem.h"
#include "game/states/TitleState.h"

namespace GameStates {

void NeutralUserAgeRequestState::ProceedToNextState(bool isUserOverSixteen) {
    gameStateSystem->GetState<TitleState>().OnUserConfirmedAge(isUserOverSixteen);
}

} // namespace GameStates
