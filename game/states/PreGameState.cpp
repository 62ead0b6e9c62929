/*
 * Leads from the chosen mode into play, into a review of kept mistakes, or back to the selection.
 * Play and review both go through the same loading state, and its reviewNext flag tells it which
 * follows. The in-game state carries the mode, the practice choice and the question list between
 * the screens.
 */
#include "game/states/PreGameState.h"

#include <utility>
#include <vector>

#include "framework/core/GameStateSystem.h"
#include "game/quiz/GameMode.h"
#include "game/quiz/Regions.h"
#include "game/services/MissedQuestionHistory.h"
#include "game/states/GameSelectState.h"
#include "game/states/InGameState.h"
#include "game/states/LoadingToBackendState.h"
#include "game/states/RegionSelectState.h"
#include "game/states/ReviewState.h"

namespace GameStates {

void PreGameState::ProceedToNextState(bool isPracticeModeEnabled) {
    InGameState& inGame = gameStateSystem->GetState<InGameState>();
    inGame.isPracticeModeEnabled = isPracticeModeEnabled;
    // ReviewState::PractiseThese may have filled this list earlier; left in place, it would carry
    // over into this game.
    inGame.questionsToAsk.clear();
    LoadingToBackendState& loading = gameStateSystem->GetState<LoadingToBackendState>();
    // The flag outlives a visit, so it is cleared here after an earlier review had set it.
    loading.reviewNext = false;
    gameStateSystem->ChangeState(&loading);
}

void PreGameState::ReviewKeptMistakes() {
    InGameState& inGame = gameStateSystem->GetState<InGameState>();
    if (!inGame.activeGameMode) {
        return;
    }
    std::vector<MissedQuestion> kept = MissedQuestionHistory::KeptFor(inGame.activeGameMode->GUID().GUID);
    if (kept.empty()) {
        return;
    }
    ReviewState& review = gameStateSystem->GetState<ReviewState>();
    // Moved, since the local list is not needed again after the check above.
    review.questions = std::move(kept);
    review.openedFrom = ReviewState::OpenedFrom::PreGame;
    inGame.questionsToAsk.clear();
    LoadingToBackendState& loading = gameStateSystem->GetState<LoadingToBackendState>();
    loading.reviewNext = true;
    gameStateSystem->ChangeState(&loading);
}

void PreGameState::GoBackToPreviousState() {
    // The cast also yields null when no mode is active, so that case goes to the game selection
    // too.
    if (dynamic_cast<const GameModes::Regions*>(gameStateSystem->GetState<InGameState>().activeGameMode.get()) != nullptr) {
        gameStateSystem->ChangeState<RegionSelectState>();
    } else {
        gameStateSystem->ChangeState<GameSelectState>();
    }
}

} // namespace GameStates
