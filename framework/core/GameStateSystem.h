#pragma once
// GameStateSystem: the flat state machine of the game's flow. Exactly one state is current
// once the game has entered it; states change only through ChangeState.

#include <memory>
#include <typeindex>
#include <vector>

#include "engine/core/Event.h"
#include "framework/core/GameState.h"
#include "framework/core/Systems.h"

namespace Korvo {

class GameStateSystem : public Systems::System {
public:
    // Raised after every change with the state current at that moment.
    Engine::Event<GameState*> onGameStateDidChange;

    GameState* CurrentGameState() const { return currentGameState; }
    GameState* PreviousGameState() const { return previousGameState; }

    // The one instance whose class is exactly T, created (not entered) on first request.
    template <class T>
    T& GetState() {
        static_assert(std::is_base_of_v<GameState, T>, "GetState takes a GameState type");
        if (GameState* existing = FindState(typeid(T))) {
            return static_cast<T&>(*existing);
        }
        auto state = std::make_unique<T>();
        T& ref = *state;
        gameStates.push_back(StateEntry{typeid(T), std::move(state)});
        return ref;
    }

    template <class T>
    void ChangeState() {
        ChangeState(&GetState<T>());
    }

    // Makes `newState` current: the old state's OnStateDisabled, the new one's OnStateEnabled,
    // then the listeners. A null state is an argument error; the current state is a no-op.
    void ChangeState(GameState* newState);

    // Game time (scaled) since the last change.
    float TimeSinceLastStateChange() const;
    // Real time since the last change.
    float UnscaledTimeSinceLastStateChange() const;

    // Every state created so far, in creation order.
    std::vector<GameState*> GameStates() const;

    void OnTick() override;

private:
    struct StateEntry {
        std::type_index type;
        std::unique_ptr<GameState> state;
    };
    GameState* FindState(std::type_index type) const;

    GameState* currentGameState = nullptr;
    GameState* previousGameState = nullptr;
    float timeOfLastStateChange = 0.0f;
    float unscaledTimeOfLastStateChange = 0.0f;
    std::vector<StateEntry> gameStates;
};

} // namespace Korvo
