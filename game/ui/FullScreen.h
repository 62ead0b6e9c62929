#pragma once
// Switching between full screen and a window, for the options toggle and the F11 key.

namespace Korvo {
class Hardware;
}

namespace Zemlo::UI {

// Full screen at the display's own mode, or a window of the default size; nothing where the
// device does not allow windowed mode or the display offers no such mode.
void SetFullScreen(Korvo::Hardware& hardware, bool fullScreen);

} // namespace Zemlo::UI
