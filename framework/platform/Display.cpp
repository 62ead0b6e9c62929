#include "framework/platform/Display.h"

namespace Korvo {

Display& Display::Main() {
    static Display display;
    return display;
}

Engine::Rect Display::SafeArea() const {
    if (safeArea.width > 0 && safeArea.height > 0) {
        return safeArea;
    }
    return {0, 0, static_cast<float>(currentResolution.width), static_cast<float>(currentResolution.height)};
}

} // namespace Korvo
