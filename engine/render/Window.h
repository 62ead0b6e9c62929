#pragma once
// Window: the game's desktop window, resizable and high-DPI aware. Its size is in points (what
// the desktop measures windows in); what is drawn fills its drawable size in pixels, which is
// larger on a high-DPI display. The FrameRenderer drawing into it pumps its events at the Input
// phase of every frame: a close request asks the application to quit. Main thread only.

#include <memory>
#include <string>

#include "engine/core/Vector2Int.h"
#include "engine/render/RgbaImage.h"

struct SDL_Window;

namespace Engine {

namespace Detail {
class SdlLibrary;
}

class Window {
    struct Key {};

public:
    // Opens a window of `size` points. Without a display (or when the system refuses a window)
    // raises Engine::Exception saying so and giving SDL's reason.
    static std::unique_ptr<Window> Open(const std::string& title, Vector2Int size);

    Window(Key, SDL_Window* window, std::unique_ptr<Detail::SdlLibrary> sdl);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void SetIcon(const RgbaImage& icon);
    // Full screen covers the desktop at its own resolution; windowed returns to the last size.
    void SetFullScreen(bool fullScreen);
    bool IsFullScreen() const;
    Vector2Int Size() const;
    Vector2Int DrawableSize() const;
    bool IsMinimized() const;

    // Handles the window's pending events: a close request calls Application::Quit(); a resize,
    // an exposure or a restore from minimised asks for a repaint.
    void PumpEvents();
    // Whether a repaint was asked for since the last call.
    bool TakeRepaintRequest();

private:
    friend class SdlRenderer;

    std::unique_ptr<Detail::SdlLibrary> sdl;
    SDL_Window* window;
    bool repaintRequested = true;
};

} // namespace Engine
