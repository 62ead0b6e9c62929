/*
 * Passes the component's per-frame update on to the overlay, once one is set.
 */
#include "services/gameservice/GameServiceOverlayDriver.h"

#include "services/gameservice/GameServiceOverlay.h"

namespace Services {

void GameServiceOverlayDriver::Update() {
    if (overlay != nullptr) {
        overlay->Update();
    }
}

} // namespace Services
