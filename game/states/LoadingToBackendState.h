#pragma once
// The state that loads the in-game content and moves on to the in-game state.
// Scaffolding: its loading work is not built yet; entering it does nothing.

#include "framework/core/GameState.h"

namespace GameStates {

class LoadingToBackendState : public Korvo::GameState {};

} // namespace GameStates
