#include "framework/core/GameStateSystem.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Time.h"

namespace Korvo {

GameState::GameState() : gameStateSystem(Systems::Get<GameStateSystem>()) {}

GameState* GameStateSystem::FindState(std::type_index type) const {
    for (const StateEntry& entry : gameStates) {
        if (entry.type == type) {
            return entry.state.get();
        }
    }
    return nullptr;
}

std::vector<GameState*> GameStateSystem::GameStates() const {
    std::vector<GameState*> result;
    for (const StateEntry& entry : gameStates) {
        result.push_back(entry.state.get());
    }
    return result;
}

void GameStateSystem::ChangeState(GameState* newState) {
    if (!newState) {
        throw Engine::ArgumentNullError("newState is null");
    }
    if (newState == currentGameState) {
        return;
    }
    previousGameState = currentGameState;
    currentGameState = newState;
    timeOfLastStateChange = Engine::Time::GameTime();
    unscaledTimeOfLastStateChange = Engine::Time::UnscaledTime();
    if (previousGameState) {
        previousGameState->OnStateDisabled();
    }
    currentGameState->OnStateEnabled();
    // Read after OnStateEnabled: a nested change has made a newer state current.
    onGameStateDidChange.Invoke(currentGameState);
}

float GameStateSystem::TimeSinceLastStateChange() const { return Engine::Time::GameTime() - timeOfLastStateChange; }

float GameStateSystem::UnscaledTimeSinceLastStateChange() const {
    return Engine::Time::UnscaledTime() - unscaledTimeOfLastStateChange;
}

void GameStateSystem::OnTick() {
    if (currentGameState) {
        currentGameState->OnStateUpdate(Engine::Time::DeltaTime());
    }
}

} // namespace Korvo
