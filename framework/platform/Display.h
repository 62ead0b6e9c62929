#pragma once
// Display: the state of the game's screen that the hardware module reads and changes. The
// engine has no display interface yet, so the requested values are kept here and reported back
// as the current ones; the modes and the native size are what the window system reported (none
// until it reports them). Main thread only.

#include <vector>

#include "engine/core/RectTransform.h"
#include "framework/platform/ScreenResolution.h"

namespace Korvo {

struct Display {
    // The modes the window system offers, in its order, duplicates included.
    std::vector<ScreenResolution> modes;
    // The main display's own size and rate.
    ScreenResolution nativeResolution;
    ScreenResolution currentResolution;
    bool isFullScreen = false;
    // The part of the screen nothing covers (notches, rounded corners), in pixels from the
    // bottom left; empty means the whole screen.
    Engine::Rect safeArea;
    // Whether the screen is kept awake while the game runs.
    bool neverSleeps = false;
    // Whether the pointer cursor is locked to the window.
    bool isCursorLocked = false;

    // safeArea, or the whole current resolution when it is empty.
    Engine::Rect SafeArea() const;

    // The game's screen; assign Display{} to start over.
    static Display& Main();
};

} // namespace Korvo
