#pragma once
// The first state of the game: loads the front-end bundles and scenes ("Start", "Globals",
// "SharedUI", "FrontendUI"), puts the front end's screens together in the "FrontendUI" scene the
// first time, and changes to the title state. A failure is written to the log (standard error)
// and shows the loading-error notification, whose OK leads to the title state. An operation that
// ends after the game has left the state changes no state.
// The screens are built in code for now (Zemlo::UI::FrontendLayout); the assets they share live
// here. "FrontendUI" stays loaded for the whole run, so they are built once.

#include <memory>

#include "engine/assets/DataAssetStore.h"
#include "framework/core/GameState.h"

namespace GameStates {

class LoadingToFrontendState : public Korvo::GameState {
public:
    // Empties the dynamic-objects scene and starts the front end's loading operation.
    void OnStateEnabled() override;

private:
    void OnLoaded();

    std::unique_ptr<Engine::DataAssetStore> frontendAssets;
};

} // namespace GameStates
