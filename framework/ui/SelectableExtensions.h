#pragma once
// SelectableExtensions: wiring the navigation between selectables from code.

#include "engine/ui/Selectable.h"
#include "framework/ui/NavigationDirection.h"

namespace Korvo::UI {

struct SelectableExtensions {
    // Makes `target` the neighbour of `selectable` in `direction`, keeping the mode and the other
    // neighbours. A value outside the enumeration is an argument error
    // "Uncaught NavigationDirection: {value}".
    static void SetNavigation(Engine::Selectable& selectable, Engine::Selectable* target, NavigationDirection direction);
};

} // namespace Korvo::UI
