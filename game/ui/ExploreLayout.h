#pragma once
// ExploreLayout: builds the explore screen in code (the clear surface that takes the pointer over
// the globe, the back button, the hint and the facts panel) and the title's Explore button.
// Scaffolding, with the front end's other screens (FrontendLayout), until scene files describe them.

#include "game/ui/LayoutKit.h"

namespace Zemlo::UI {

class ExploreLayout {
public:
    static void BuildScreen(const LayoutKit& kit);
    // A secondary button with the globe icon and the "Explore" label, under Start.
    static Korvo::UI::KorvoButton& BuildTitleButton(const LayoutKit& kit, Engine::GameObject& titleRoot);
};

} // namespace Zemlo::UI
