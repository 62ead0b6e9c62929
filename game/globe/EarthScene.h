#pragma once
// EarthScene: the globe mode's Earth, built from the content's Earth resources (the meshes of
// Resources/Earth/Globe.zmesh and Highlights.zmesh and the rim and shading textures) into the
// active scene: the star field, ocean, land and borders, one highlight per globe country
// (switched off), the rim and shading quads, the main camera with its GlobeCameraMovement and
// the mini-map camera with its GlobeMiniMap.

#include <string>

#include "engine/core/Ref.h"

class GlobeCameraMovement;
class GlobeMiniMap;

namespace Engine {
class GameObject;
}

class EarthScene {
public:
    static constexpr const char* SceneName = "Earth";
    static constexpr const char* BundleName = "earth_scenes_earth";
    // Under the built-in resources.
    static constexpr const char* GlobeMeshesPath = "Earth/Globe.zmesh";
    static constexpr const char* HighlightMeshesPath = "Earth/Highlights.zmesh";
    static constexpr const char* RimTexturePath = "Earth/GlobeRim.png";
    static constexpr const char* ShadeTexturePath = "Earth/GlobeShade.png";
    // The main camera's distance from the globe's centre before the first flight.
    static constexpr float StartDistance = 14.0f;
    // The mini-map camera's z position (its distance from the globe's centre, negated).
    static constexpr float MiniMapZ = -16.0f;

    struct Objects {
        Engine::Ref<GlobeCameraMovement> cameraMovement;
        Engine::Ref<GlobeMiniMap> miniMap;
    };

    // Builds the Earth's objects; Engine::Exception when a resource is missing or damaged.
    static Objects Build();
};
