/*
 * Leaves the pause menu, either straight back into play or by way of a confirmation. Restarting
 * and quitting give the confirmation state its two callbacks first and make it current afterwards,
 * so the answer decides where control goes. Cancelling either one returns to the pause menu.
 */
#include "game/states/PauseState.h"

#include "framework/core/GameStateSystem.h"
#include "game/states/GameSelectState.h"
#include "game/states/InGameState.h"
#include "game/states/PauseQuit_AreYouSureState.h"
#include "game/states/PauseRestart_AreYouSureState.h"
#include "game/states/PreGameState.h"

namespace GameStates {

void PauseState::ResumeQuiz() { gameStateSystem->ChangeState<InGameState>(); }

void PauseState::RestartQuiz() {
    // Copied into a local so the callbacks hold the system pointer itself and do not depend on
    // this state.
    Korvo::GameStateSystem* states = gameStateSystem;
    auto& question = states->GetState<PauseRestart_AreYouSureState>();
    question.Setup([states] { states->ChangeState<InGameState>(); }, [states] { states->ChangeState<PauseState>(); },
                   false);
    states->ChangeState(&question);
}

void PauseState::QuitQuiz() {
    Korvo::GameStateSystem* states = gameStateSystem;
    auto& question = states->GetState<PauseQuit_AreYouSureState>();
    question.Setup(
        [states] {
            // Runs on OK only: the session is abandoned first, then the mode, if still set, picks
            // the destination.
            InGameState& inGame = states->GetState<InGameState>();
            inGame.AbandonQuiz();
            if (inGame.activeGameMode) {
                states->ChangeState<PreGameState>();
            } else {
                states->ChangeState<GameSelectState>();
            }
        },
        [states] { states->ChangeState<PauseState>(); }, false);
    states->ChangeState(&question);
}

} // namespace GameStates
