#pragma once
// FrontendLayout: builds the front end's screens in code: the backdrop and the title screen.
// Scaffolding until the front-end scene files describe them; the loading flow calls Build once.

#include <memory>

#include "engine/assets/DataAssetStore.h"

namespace Zemlo::UI {

class FrontendLayout {
public:
    // Creates the screens in the active scene; the assets they share stay in `assets`, which
    // must outlive them. Bad content raises its error.
    static void Build(Engine::DataAssetStore& assets);
};

} // namespace Zemlo::UI
