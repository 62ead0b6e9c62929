/*
 * Fades the music while the results are current and routes the player onwards. The volume read on
 * entry is kept until exit, where it undoes the fade. The finished game's score and missed
 * questions are read from the in-game state at the moment a button asks for them.
 */
#include "game/states/PostGameState.h"

#include "framework/audio/MusicSystem.h"
#include "framework/core/GameStateSystem.h"
#include "framework/core/Systems.h"
#include "game/states/DailyScoreTargetState.h"
#include "game/states/InGameState.h"
#include "game/states/ReviewState.h"

namespace GameStates {

void PostGameState::OnStateEnabled() {
    musicSystem = Korvo::Systems::Get<Korvo::Audio::MusicSystem>();
    cachedMusicVolume = musicSystem != nullptr ? musicSystem->GetMasterVolume() : 0.0f;
}

void PostGameState::OnStateUpdate(float /*deltaTime*/) {
    if (musicSystem != nullptr) {
        // The halving builds on the last value: 0.8 becomes 0.4, then 0.2, then 0.1. It goes by
        // updates, not by elapsed time.
        musicSystem->SetMasterVolume(musicSystem->GetMasterVolume() * 0.5f);
    }
}

void PostGameState::OnStateDisabled() {
    if (musicSystem != nullptr) {
        // Stopped before the volume returns, or the faded track would be heard again at full
        // level.
        musicSystem->Stop();
        musicSystem->SetMasterVolume(cachedMusicVolume);
    }
    musicSystem = nullptr;
}

void PostGameState::ProceedToNextState() {
    if (gameStateSystem->GetState<InGameState>().GetCurrentScoreIncludingBonuses() <= 0) {
        gameStateSystem->GetState<DailyScoreTargetState>().QuitToGameSelectState();
    } else {
        gameStateSystem->ChangeState<DailyScoreTargetState>();
    }
}

void PostGameState::ShowReview() {
    const InGameState& inGame = gameStateSystem->GetState<InGameState>();
    if (inGame.missedQuestions.empty()) {
        return;
    }
    ReviewState& review = gameStateSystem->GetState<ReviewState>();
    // A copy, so the in-game state keeps its list and the review can be opened again.
    review.questions = inGame.missedQuestions;
    review.openedFrom = ReviewState::OpenedFrom::Results;
    gameStateSystem->ChangeState(&review);
}

} // namespace GameStates
