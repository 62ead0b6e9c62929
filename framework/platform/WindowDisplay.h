#pragma once
// WindowDisplay: keeps the Display in step with the game's real window: Read takes the display's
// modes, its own size and the window's mode and size from the system; Apply carries a requested
// mode (full screen, or windowed at a size), the screen's sleep and the cursor's lock out on
// the window. Main thread only.

#include "engine/render/Window.h"
#include "framework/platform/Display.h"

namespace Korvo {

class WindowDisplay {
public:
    // Modes as listed (refresh rates in whole hertz), the desktop mode as the native resolution,
    // and the current resolution: the desktop's when full screen, else the window's size, at the
    // desktop's refresh rate.
    static void Read(Display& display, const Engine::Window& window);
    // Full screen or windowed as the display says; windowed, the window takes the current
    // resolution's size when it has one, fitted to the display it is on (WindowPlacement::Fit). The screen is kept awake and the cursor locked as the
    // display says.
    static void Apply(const Display& display, Engine::Window& window);
};

} // namespace Korvo
