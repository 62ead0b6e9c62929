#pragma once
// FullScreenShortcut: F11 switches between full screen and a window, on every screen of the
// game, where the device allows windowed mode.

#include "engine/core/Behaviour.h"
#include "game/util/UIActionListener.h"

namespace Zemlo::UI {

class FullScreenShortcut : public Engine::Behaviour {
public:
    FullScreenShortcut();

protected:
    // Follows the UI event systems as they come and go.
    void Update() override;
    void OnDisable() override;

private:
    bool OnToggle();

    UIActionListener toggle;
    std::size_t followedEventSystems = 0;
};

} // namespace Zemlo::UI
