#include "framework/platform/WindowDisplay.h"

#include <algorithm>
#include <cstdint>

#include "engine/render/WindowPlacement.h"

namespace Korvo {

namespace {

ScreenResolution ToResolution(int width, int height, int refreshRate) {
    return ScreenResolution{static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height),
                            RefreshRate{static_cast<std::uint32_t>(refreshRate), 1}};
}

} // namespace

void WindowDisplay::Read(Display& display, const Engine::Window& window) {
    display.modes.clear();
    for (const Engine::DisplayMode& mode : window.DisplayModes()) {
        display.modes.push_back(ToResolution(mode.width, mode.height, mode.refreshRate));
    }
    const Engine::DisplayMode desktop = window.DesktopDisplayMode();
    display.nativeResolution = ToResolution(desktop.width, desktop.height, desktop.refreshRate);
    display.isFullScreen = window.IsFullScreen();
    const Engine::Vector2Int size = window.Size();
    display.currentResolution =
        display.isFullScreen ? display.nativeResolution : ToResolution(size.x, size.y, desktop.refreshRate);
}

void WindowDisplay::Apply(const Display& display, Engine::Window& window) {
    window.SetKeepScreenAwake(display.neverSleeps);
    window.SetCursorLocked(display.isCursorLocked);
    if (window.IsFullScreen() != display.isFullScreen) {
        window.SetFullScreen(display.isFullScreen);
    }
    const ScreenResolution& wanted = display.currentResolution;
    if (!display.isFullScreen && wanted.width > 0 && wanted.height > 0) {
        const Engine::Vector2Int size{static_cast<int>(std::min<std::uint32_t>(wanted.width, Engine::WindowPlacement::MaximumSide)),
                                      static_cast<int>(std::min<std::uint32_t>(wanted.height, Engine::WindowPlacement::MaximumSide))};
        const Engine::PixelRect area = window.DisplayArea();
        window.SetSize(area.width > 0 ? Engine::WindowPlacement::Fit(size, area) : size);
    }
}

} // namespace Korvo
