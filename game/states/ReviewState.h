#pragma once
// ReviewState: the questions the player missed in the game just finished, reached from its
// results. Back returns to the results; PractiseThese starts a practice session of the same mode
// that asks only those questions.

#include <vector>

#include "framework/core/GameState.h"
#include "game/quiz/MissedQuestion.h"

namespace GameStates {

class ReviewState : public Korvo::GameState {
public:
    // The questions shown, in the order they were missed; set by whoever opens the review.
    std::vector<MissedQuestion> questions;

    // Back to the results of the game.
    void GoBackToPreviousState();
    // A practice session of the in-game state's mode that asks only `questions`; nothing without
    // questions or a mode.
    void PractiseThese();
};

} // namespace GameStates
