#pragma once
// The first state of the game: it loads the front-end content and moves on to the title.
// Its loading work is not built yet; entering it does nothing.

#include "framework/core/GameState.h"

namespace GameStates {

class LoadingToFrontendState : public Korvo::GameState {};

} // namespace GameStates
