#pragma once
// Loads the in-game content (the front end's bundles and scenes, "BackendUI", every bundle
// loaded now, and for the globe mode "Earth") and changes to the in-game state, or to the review
// state when the pre-game screen asked for a review of kept mistakes; a failure shows
// the loading-error notification, whose OK leads to the title state. An operation that ends
// after the game has left the state changes no state.
// The back end's screens are built in code for now (Zemlo::UI::BackendLayout) after each load
// that brought a new "BackendUI" scene; the assets they share live here.

#include <memory>

#include "engine/assets/DataAssetStore.h"
#include "engine/core/Scene.h"
#include "framework/core/GameState.h"

namespace GameStates {

class LoadingToBackendState : public Korvo::GameState {
public:
    // The review (set up beforehand) follows the loading rather than a session; set by the
    // pre-game state before each load.
    bool reviewNext = false;

    // Empties the dynamic-objects scene and starts the back end's loading operation.
    void OnStateEnabled() override;

private:
    void OnLoaded();

    std::unique_ptr<Engine::DataAssetStore> backendAssets;
    // The "BackendUI" scene the screens were built in; a scene still loaded keeps them.
    Engine::Scene builtInto;
};

} // namespace GameStates
