#pragma once
// GlobeMiniMap: on the globe scene's second camera, a small overview of the globe in the
// top-left corner during play. It follows the main camera at its own distance from the globe's
// centre (tilted with it, or kept level), and its square viewport is a fifth of the screen's
// larger side.

#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Vector2Int.h"
#include "engine/render/Camera.h"

namespace Korvo {
class GameState;
}

class GlobeMiniMap : public Engine::Behaviour {
public:
    // The main camera.
    Engine::Ref<Engine::Camera> earthCamera;
    // Take the main camera's rotation; otherwise stay level and look back at the globe.
    bool shouldTilt = true;
    // The viewport's side as a fraction of the screen's larger side.
    static constexpr float DefaultMaxSize = 0.2f;
    float cameraMaxSize = DefaultMaxSize;

    // Follows the main camera: the same direction from the globe's centre at distance -radius.
    void FollowEarthCamera();
    // The square top-left viewport for a screen of `screenSize`, in viewport units.
    Engine::Rect ViewportFor(Engine::Vector2Int screenSize) const;
    // The top-left square whose side is `share` of the larger side of a screen of `size` (both
    // sides above zero), in viewport units.
    static Engine::Rect SquareViewport(Engine::Vector2 size, float share);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnGameStateDidChange(Korvo::GameState* newState);

    // Its own z position at creation (negative: behind the globe's centre along +Z).
    float radius = 0.0f;
    Engine::Ref<Engine::Camera> minimapCamera;
};
