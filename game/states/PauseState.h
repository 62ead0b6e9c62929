#pragma once
// PauseState: the pause menu of a running quiz. While it is current the in-game state gets no
// updates, so the countdown stands still; resuming continues the same question.

#include "framework/core/GameState.h"

namespace GameStates {

class PauseState : public Korvo::GameState {
public:
    // Back to the question where it stood.
    void ResumeQuiz();
    // Asks first (Cancel highlighted); OK starts a new session of the same mode.
    void RestartQuiz();
    // Asks first (Cancel highlighted); OK leaves the session for the pre-game screen of its mode
    // (the game selection when there is no mode).
    void QuitQuiz();
};

} // namespace GameStates
