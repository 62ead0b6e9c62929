/*
 * Turns a yes-or-no choice into a resolution and a windowed flag, which go to the hardware
 * together.
 */
#include "game/ui/FullScreen.h"

#include "framework/platform/Display.h"
#include "framework/platform/Hardware.h"

namespace Zemlo::UI {

void SetFullScreen(Korvo::Hardware& hardware, bool fullScreen) {
    if (!hardware.IsChangeToWindowedModeAllowed()) {
        return;
    }
    const Korvo::ScreenResolution resolution = fullScreen ? Korvo::Display::Main().nativeResolution : hardware.GetDefaultResolution();
    // The hardware takes a windowed flag, hence the negation.
    hardware.SetScreenResolution(resolution, !fullScreen, true);
}

} // namespace Zemlo::UI
