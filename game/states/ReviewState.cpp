/*
 * Returns from the review to the screen that opened it, or replays the reviewed questions as
 * practice.
 */
#include "game/states/ReviewState.h"

#include "framework/core/GameStateSystem.h"
#include "game/states/InGameState.h"
#include "game/states/PostGameState.h"
#include "game/states/PreGameState.h"

namespace GameStates {

void ReviewState::GoBackToPreviousState() {
    if (openedFrom == OpenedFrom::PreGame) {
        gameStateSystem->ChangeState<PreGameState>();
    } else {
        gameStateSystem->ChangeState<PostGameState>();
    }
}

void ReviewState::PractiseThese() {
    InGameState& inGame = gameStateSystem->GetState<InGameState>();
    // Checked before anything is changed, so a refused call leaves the in-game state as it was.
    if (questions.empty() || !inGame.activeGameMode) {
        return;
    }
    inGame.isPracticeModeEnabled = true;
    // The loop appends, so an earlier list has to go first; the order of the review is kept.
    inGame.questionsToAsk.clear();
    for (const MissedQuestion& missed : questions) {
        inGame.questionsToAsk.push_back(missed.question);
    }
    gameStateSystem->ChangeState<InGameState>();
}

} // namespace GameStates
