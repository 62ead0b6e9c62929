#pragma once
// Navigation: how the selection moves from a selectable with the move action (arrow keys,
// stick, d-pad): not at all, to the nearest selectable in the direction, or to the neighbours
// named for each direction.

#include "engine/core/Ref.h"

namespace Engine {

class Selectable;

enum class NavigationMode { None = 0, Automatic = 3, Explicit = 4 };

struct Navigation {
    NavigationMode mode = NavigationMode::Automatic;
    Ref<Selectable> selectOnUp;
    Ref<Selectable> selectOnDown;
    Ref<Selectable> selectOnLeft;
    Ref<Selectable> selectOnRight;
};

} // namespace Engine
