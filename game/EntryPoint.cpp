#include "game/EntryPoint.h"

#include "framework/core/GameStateSystem.h"
#include "framework/core/Systems.h"
#include "game/states/LoadingToFrontendState.h"

namespace {
bool isSetup = false;
} // namespace

void EntryPoint::OnApplicationStart() {
    if (isSetup) {
        return;
    }
    isSetup = true;
    Korvo::Systems::Get<Korvo::GameStateSystem>()->ChangeState<GameStates::LoadingToFrontendState>();
}

bool EntryPoint::IsSetup() { return isSetup; }

void EntryPoint::ResetForTests() { isSetup = false; }
