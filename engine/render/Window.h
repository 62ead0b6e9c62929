#pragma once
// Window: the game's desktop window, resizable and high-DPI aware. Its size is in points (what
// the desktop measures windows in); what is drawn fills its drawable size in pixels, which is
// larger on a high-DPI display. The FrameRenderer drawing into it pumps its events at the Input
// phase of every frame: a close request asks the application to quit. It is made once, with
// what its renderer needs (an OpenGL window for the accelerated one), so that the renderer never
// has to remake it. Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Vector2Int.h"
#include "engine/render/DisplayMode.h"
#include "engine/render/PixelRect.h"
#include "engine/render/RgbaImage.h"
#include "engine/render/WindowRenderer.h"

struct SDL_Window;

namespace Engine {

namespace Detail {
class SdlLibrary;
}

class Window {
    struct Key {};

public:
    // Opens a window of `size` points for `renderer`; where the system has no OpenGL the window
    // is made for the software renderer instead. Without a display (or when the system refuses a
    // window) raises Engine::Exception saying so and giving SDL's reason. Unless `shown`, the
    // window stays hidden until Place.
    static std::unique_ptr<Window> Open(const std::string& title, Vector2Int size, WindowRenderer renderer,
                                        bool shown = true);

    Window(Key, SDL_Window* window, WindowRenderer renderer, std::unique_ptr<Detail::SdlLibrary> sdl);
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
    // Resizes the window to `size` points (when it is not full screen).
    void SetSize(Vector2Int size);
    // Moves and resizes the window to `bounds` (points from the desktop's top-left corner) and
    // shows it.
    void Place(const PixelRect& bounds);
    // The window's place and size, in points.
    PixelRect Bounds() const;
    // Its place and size when it was last in a window (not full screen).
    PixelRect WindowedBounds() const { return windowedBounds; }
    // The usable area (less panels and docks) of every display, the main one first, in points;
    // empty when the system lists none.
    std::vector<PixelRect> DisplayAreas() const;
    // The usable area of the display the window is on; an empty rectangle when unknown.
    PixelRect DisplayArea() const;
    // The dots per inch of the display the window is on (diagonal); 0 when the system cannot say.
    float DisplayDpi() const;
    // The scale of the display the window is on (WindowPlacement::ScaleForDpi of its DPI) as last
    // seen: when the window was made or moved to another display.
    float DisplayScale() const { return displayScale; }
    // Whether the system's screen saver and display sleep are held off while the game runs.
    void SetKeepScreenAwake(bool keepAwake);
    bool IsKeepingScreenAwake() const;
    // A locked cursor is held inside the window; an unlocked one moves freely.
    void SetCursorLocked(bool locked);
    bool IsCursorLocked() const;
    // The modes of the display the window is on, in the system's order (largest first); empty
    // when the system lists none.
    std::vector<DisplayMode> DisplayModes() const;
    // The desktop's own mode on that display; a zero mode when the system cannot say.
    DisplayMode DesktopDisplayMode() const;
    // The system's identifier of the window, which its events carry.
    std::uint32_t SystemId() const;
    // The renderer the window was made for.
    WindowRenderer MadeFor() const { return madeFor; }

    // Handles the application's and the window's pending events (input events are the input
    // driver's): a close request calls Application::Quit(); a resize, an exposure or a restore
    // from minimised asks for a repaint. A move to a display of another scale asks for a repaint
    // and, where the system gives the window no more pixels than points (it leaves the scale to
    // the program), resizes a window that is not full screen by the ratio of the two scales
    // (WindowPlacement::Rescale), so that it keeps its size on the desk; where the system scales
    // the drawable itself, the drawable's new size is what the next frame is built for.
    void PumpEvents();
    // Whether a repaint was asked for since the last call.
    bool TakeRepaintRequest();

    // Keeps the window at the shape of `aspect` (width to height) when the user resizes it.
    void KeepAspectRatio(Vector2Int aspect);
    // Shakes the window from side to side for `seconds` (a phone's vibration, shown), carried
    // out as events are pumped.
    void Shake(float seconds);

private:
    friend class SdlRenderer;

    std::unique_ptr<Detail::SdlLibrary> sdl;
    void KeepShape();
    void StepShake();
    void FollowDisplayScale();

    SDL_Window* window;
    WindowRenderer madeFor;
    bool repaintRequested = true;
    Vector2Int aspect;
    Vector2Int lastSize;
    PixelRect windowedBounds;
    float displayScale = 1.0f;
    // The shake: until when (SDL ticks), and the position it returns to.
    std::uint64_t shakeUntil = 0;
    Vector2Int shakeOrigin;
};

} // namespace Engine
