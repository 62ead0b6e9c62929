#pragma once
// BackendLayout: builds the back end's screens in code: the in-play screens (backgrounds, prompt,
// answers, footers) and the results. Scaffolding until the back end's scene file describes them.
// The back-end loading calls Build after every load of the "BackendUI" scene, which is unloaded
// whenever the game returns to the front end.

#include "engine/assets/DataAssetStore.h"

namespace Zemlo::UI {

class BackendLayout {
public:
    // Creates the screens in the "BackendUI" scene for the in-game state's active mode (the
    // active scene is put back afterwards); the assets they share stay in `assets`, which must
    // outlive them. Bad content raises its error; without a loaded "BackendUI" scene this is an
    // invalid-operation error.
    static void Build(Engine::DataAssetStore& assets);
};

} // namespace Zemlo::UI
