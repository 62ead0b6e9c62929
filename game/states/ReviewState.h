#pragma once
// ReviewState: missed questions of the active mode: those of the game just finished, reached from
// its results, or those kept from earlier games (MissedQuestionHistory), reached from the mode's
// pre-game screen. Back returns whence it came; PractiseThese starts a practice session of the
// mode that asks only those questions.

#include <vector>

#include "framework/core/GameState.h"
#include "game/quiz/MissedQuestion.h"

namespace GameStates {

class ReviewState : public Korvo::GameState {
public:
    // Where the review was opened from, and where Back leads.
    enum class OpenedFrom { Results, PreGame };

    // The questions shown, in the order they were missed, and where the review was opened from;
    // set by whoever opens the review.
    std::vector<MissedQuestion> questions;
    OpenedFrom openedFrom = OpenedFrom::Results;

    // Back to the results of the game, or to the pre-game screen.
    void GoBackToPreviousState();
    // A practice session of the in-game state's mode that asks only `questions`; nothing without
    // questions or a mode.
    void PractiseThese();
};

} // namespace GameStates
