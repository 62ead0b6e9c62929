/*
 * Leaves the information screen by changing straight to the title state.
 */
#include "game/states/InfoState.h"

#include "framework/core/GameStateSystem.h"
#include "game/states/TitleState.h"

namespace GameStates {

void InfoState::GoBackToPreviousState() { gameStateSystem->ChangeState<TitleState>(); }

} // namespace GameStates
