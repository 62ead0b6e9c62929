#pragma once
// GlobePicker: finds countries on the globe from the screen, through the country highlights of a
// GlobeCameraMovement (their meshes are the countries' outlines, with a ring round each small
// state). A tap picks the country whose highlight the ray from the camera meets on the side of
// the globe facing it; where a small state's ring lies over a larger neighbour, the small state
// wins, and a tap on the sea inside its ring picks it too. Stepping with the keys or the d-pad goes to the
// nearest country on screen in the direction pressed.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/core/Vector2Int.h"

class GlobeCameraMovement;
namespace Engine {
class Camera;
}

class GlobePicker {
public:
    // The bare name of the country under `screenPoint` (pixels from the bottom-left), or none
    // when the point is off the globe or over the sea.
    static std::optional<std::string> CountryAt(const GlobeCameraMovement& movement, const Engine::Camera& camera,
                                                Engine::Vector2 screenPoint, Engine::Vector2Int screenSize);

    // The country nearest to `from` (its highlight's centre on screen; the screen's centre for
    // none) within 60 degrees of `direction` (screen axes, +Y up), among those on the side of
    // the globe facing the camera and inside the camera's rectangle; none when there is none.
    static std::optional<std::string> NeighbourOf(const GlobeCameraMovement& movement, const Engine::Camera& camera,
                                                  Engine::Vector2Int screenSize, const std::string& from,
                                                  Engine::Vector2 direction);

    // The bare names of every country with a highlight, in alphabetical order (for Tab).
    static std::vector<std::string> CountryNames(const GlobeCameraMovement& movement);
};
