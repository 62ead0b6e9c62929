#pragma once
// GameState: the base of every game state. The GameStateSystem owns one instance of each
// state class for the whole run, so a state resets its own fields in OnStateEnabled.

namespace Korvo {

class GameStateSystem;

class GameState {
public:
    GameState();
    virtual ~GameState() = default;
    GameState(const GameState&) = delete;
    GameState& operator=(const GameState&) = delete;

    // The state has just become current.
    virtual void OnStateEnabled() {}
    // Per-frame work while current; `deltaTime` is the scaled frame time in seconds.
    virtual void OnStateUpdate(float deltaTime) { (void)deltaTime; }
    // The state has just stopped being current.
    virtual void OnStateDisabled() {}

protected:
    // The registry's game-state system, fetched when the state is constructed.
    GameStateSystem* gameStateSystem;
};

} // namespace Korvo
