#include "game/states/PreGameState.h"

#include "framework/core/GameStateSystem.h"
#include "game/quiz/Regions.h"
#include "game/states/GameSelectState.h"
#include "game/states/InGameState.h"
#include "game/states/LoadingToBackendState.h"
#include "game/states/RegionSelectState.h"

namespace GameStates {

void PreGameState::ProceedToNextState(bool isPracticeModeEnabled) {
    InGameState& inGame = gameStateSystem->GetState<InGameState>();
    inGame.isPracticeModeEnabled = isPracticeModeEnabled;
    inGame.questionsToAsk.clear();
    gameStateSystem->ChangeState<LoadingToBackendState>();
}

void PreGameState::GoBackToPreviousState() {
    if (dynamic_cast<const GameModes::Regions*>(gameStateSystem->GetState<InGameState>().activeGameMode.get()) != nullptr) {
        gameStateSystem->ChangeState<RegionSelectState>();
    } else {
        gameStateSystem->ChangeState<GameSelectState>();
    }
}

} // namespace GameStates
