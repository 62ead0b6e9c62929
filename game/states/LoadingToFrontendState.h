#pragma once
// The first state of the game: loads the front-end bundles and scenes ("Start", "Globals",
// "SharedUI", "FrontendUI"; the last two hold the screens, content/README.md) and changes to the
// title state. A failure is written to the log (standard error) and shows the loading-error
// notification, whose OK leads to the title state. An operation that ends after the game has left
// the state changes no state.

#include "framework/core/GameState.h"

namespace GameStates {

class LoadingToFrontendState : public Korvo::GameState {
public:
    // Empties the dynamic-objects scene and starts the front end's loading operation.
    void OnStateEnabled() override;
};

} // namespace GameStates
