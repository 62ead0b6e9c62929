#pragma once
// ReviewLayout: builds the review of a game's missed questions in code: the heading, the back
// button, the scrolled list of cards (made as the screen is shown) and "Practise these".
// Scaffolding until the back end's scene files describe it; the back end's layout calls it into
// its scene after the results screens, whose label icons (tick, cross) the cards use.

#include <optional>
#include <string_view>

#include "engine/core/Vector2.h"
#include "game/ui/LayoutKit.h"

namespace Zemlo::UI {

void BuildReviewScreen(const LayoutKit& kit);

// Where a latitude and longitude of the country table ("38 53 N", "77 02 W") fall on the world
// map sprite, as fractions of its width from the left and of its height from the bottom; none
// for a coordinate that does not read, or a latitude beyond the map's (84 N to 60 S).
std::optional<Engine::Vector2> WorldMapPoint(std::string_view latitude, std::string_view longitude);

} // namespace Zemlo::UI
