#pragma once
// FrontendBackgroundScreen: the backdrop behind every front-end screen (the night-blue gradient
// and the drifting world map). It darkens ("isDark" of its background's animator) behind the
// game and region selections and the confirmations, and is light elsewhere.

#include "engine/core/Ref.h"
#include "framework/ui/Screen.h"

namespace Engine {
class Animator;
}

namespace Zemlo::UI {

class FrontendBackgroundScreen : public Korvo::UI::Screen {
public:
    // The animator with the "isDark" bool.
    Engine::Ref<Engine::Animator> background;

protected:
    void Update() override;
};

} // namespace Zemlo::UI
