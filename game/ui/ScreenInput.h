#pragma once
// The guard of every screen handler: a handler acts only while its screen accepts input and the
// current game state is (or derives from) the screen's own state.

#include "framework/core/GameStateSystem.h"
#include "framework/ui/Screen.h"

namespace Zemlo::UI {

// The current game state as `State` when `screen` accepts input and that state is a `State`;
// null otherwise.
template <class State>
State* CurrentStateIfInputAllowed(const Korvo::UI::Screen& screen) {
    Korvo::GameStateSystem* states = screen.GetGameStateSystem();
    if (states == nullptr || !screen.IsScreenInputAllowed()) {
        return nullptr;
    }
    return dynamic_cast<State*>(states->CurrentGameState());
}

} // namespace Zemlo::UI
