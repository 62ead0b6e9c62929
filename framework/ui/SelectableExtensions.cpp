#include "framework/ui/SelectableExtensions.h"

#include <string>

#include "engine/core/Exceptions.h"

namespace Korvo::UI {

void SelectableExtensions::SetNavigation(Engine::Selectable& selectable, Engine::Selectable* target, NavigationDirection direction) {
    Engine::Navigation navigation = selectable.GetNavigation();
    switch (direction) {
    case NavigationDirection::Up:
        navigation.selectOnUp = target;
        break;
    case NavigationDirection::Down:
        navigation.selectOnDown = target;
        break;
    case NavigationDirection::Left:
        navigation.selectOnLeft = target;
        break;
    case NavigationDirection::Right:
        navigation.selectOnRight = target;
        break;
    default:
        throw Engine::ArgumentError("Uncaught NavigationDirection: " + std::to_string(static_cast<int>(direction)));
    }
    selectable.SetNavigation(navigation);
}

} // namespace Korvo::UI
