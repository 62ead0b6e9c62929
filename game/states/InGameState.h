#pragma once
// The state in which a session is played: it sets up the quiz for the active game mode and
// asks question after question until the session ends. Only the fields the quiz reads exist
// so far.

#include <memory>

#include "framework/core/GameState.h"
#include "game/quiz/GameMode.h"

namespace GameStates {

class InGameState : public Korvo::GameState {
public:
    // The mode being played, set by the front end before the state is entered.
    std::unique_ptr<GameMode> activeGameMode;
    // Practice: no lives are taken and the countdown does not run.
    bool isPracticeModeEnabled = false;
};

} // namespace GameStates
