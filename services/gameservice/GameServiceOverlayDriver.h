#pragma once
// GameServiceOverlayDriver: the component on the overlay's root that runs its input and layout
// once a frame.

#include "engine/core/Behaviour.h"

namespace Services {

class GameServiceOverlay;

class GameServiceOverlayDriver : public Engine::Behaviour {
public:
    // The overlay that made this object and destroys it before it goes.
    GameServiceOverlay* overlay = nullptr;

protected:
    void Update() override;
};

} // namespace Services
