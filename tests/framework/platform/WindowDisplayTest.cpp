#include "framework/platform/WindowDisplay.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/render/Window.h"
#include "framework/platform/Display.h"
#include "framework/platform/Hardware.h"
#include "tests/framework/platform/PlatformTestFixture.h"

namespace PlatformTests {
namespace {

using Korvo::Display;
using Korvo::WindowDisplay;

// A real window on SDL's display-less video driver, which still lists its one mode.
class WindowDisplayTest : public PlatformFixture {
protected:
    WindowDisplayTest() { setenv("SDL_VIDEODRIVER", "dummy", 1); }
    ~WindowDisplayTest() override { unsetenv("SDL_VIDEODRIVER"); }
};

TEST_F(WindowDisplayTest, TheDisplayIsReadFromTheSystemAndTheWindow) {
    std::unique_ptr<Engine::Window> window = Engine::Window::Open("Zemlo", {320, 200}, Engine::WindowRenderer::Software);
    const Engine::DisplayMode desktop = window->DesktopDisplayMode();
    ASSERT_GT(desktop.width, 0);
    ASSERT_FALSE(window->DisplayModes().empty());

    Display& display = Display::Main();
    WindowDisplay::Read(display, *window);
    ASSERT_EQ(display.modes.size(), window->DisplayModes().size());
    EXPECT_EQ(display.modes[0].width, static_cast<std::uint32_t>(window->DisplayModes()[0].width));
    EXPECT_EQ(display.nativeResolution.width, static_cast<std::uint32_t>(desktop.width));
    EXPECT_EQ(display.nativeResolution.height, static_cast<std::uint32_t>(desktop.height));
    EXPECT_FALSE(display.isFullScreen);
    EXPECT_EQ(display.currentResolution.width, 320u);
    EXPECT_EQ(display.currentResolution.height, 200u);
}

TEST_F(WindowDisplayTest, TheHardwareModulesRequestsChangeTheRealWindow) {
    std::unique_ptr<Engine::Window> window = Engine::Window::Open("Zemlo", {320, 200}, Engine::WindowRenderer::Software);
    Display& display = Display::Main();
    WindowDisplay::Read(display, *window);
    // Before set-up the display asks for nothing (the dummy driver grabs no cursor, so only the
    // screen's sleep can be seen here).
    WindowDisplay::Apply(display, *window);
    ASSERT_FALSE(window->IsKeepingScreenAwake());
    Korvo::Hardware& hardware = *StartPlatform().hardware;
    hardware.onScreenResolutionDidChange.Add([&] { WindowDisplay::Apply(display, *window); });

    // Set up: the screen stays awake.
    WindowDisplay::Apply(display, *window);
    EXPECT_TRUE(window->IsKeepingScreenAwake());

    const Korvo::ScreenResolution mode = display.modes.front();
    hardware.SetScreenResolution(mode, false, true);
    EXPECT_TRUE(window->IsFullScreen());
    WindowDisplay::Read(display, *window);
    EXPECT_TRUE(display.isFullScreen);
    EXPECT_EQ(display.currentResolution.width, display.nativeResolution.width);

    hardware.SetScreenResolution(640, 480, 0, true, true);
    EXPECT_FALSE(window->IsFullScreen());
    EXPECT_EQ(window->Size(), (Engine::Vector2Int{640, 480}));
    WindowDisplay::Read(display, *window);
    EXPECT_FALSE(display.isFullScreen);
    EXPECT_EQ(display.currentResolution.width, 640u);
    EXPECT_EQ(display.currentResolution.height, 480u);

    // A windowed size larger than the display (a value stored on another machine) fits on it.
    hardware.SetScreenResolution(30000, 20000, 0, true, true);
    const Engine::PixelRect area = window->DisplayArea();
    EXPECT_EQ(window->Size(), (Engine::Vector2Int{area.width, area.height}));
}

} // namespace
} // namespace PlatformTests
