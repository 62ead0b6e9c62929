#pragma once
// NavigationDirection: a side of a selectable, for wiring its navigation neighbours.

#include <cstdint>

namespace Korvo {

enum class NavigationDirection : std::int32_t { Up = 0, Down = 1, Left = 2, Right = 3 };

} // namespace Korvo
