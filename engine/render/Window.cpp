#include "engine/render/Window.h"

#include <SDL.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/render/WindowPlacement.h"
#include "engine/render/internal/SdlLibrary.h"

namespace Engine {

namespace {
// Without a display SDL falls back to drivers that show nothing; those count only when asked for.
bool ShowsNothing(const char* driver) {
    return driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0);
}
} // namespace

std::unique_ptr<Window> Window::Open(const std::string& title, Vector2Int size, WindowRenderer renderer, bool shown) {
    auto sdl = std::make_unique<Detail::SdlLibrary>(SDL_INIT_VIDEO, "No display is available to open a window on");
    const char* requested = SDL_getenv("SDL_VIDEODRIVER");
    if (const char* driver = SDL_GetCurrentVideoDriver(); ShowsNothing(driver) && !(requested && *requested)) {
        throw Exception(std::string("No display is available to open a window on (SDL found only its '") + driver +
                        "' video driver)");
    }
    const auto create = [&](std::uint32_t flags) {
        return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (shown ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN) | flags);
    };
    SDL_Window* window = nullptr;
    if (renderer == WindowRenderer::Accelerated) {
        window = create(SDL_WINDOW_OPENGL);
        if (!window) {
            Log::Warning("The window can't use OpenGL (" + Detail::SdlError() + "): it is drawn in software");
            renderer = WindowRenderer::Software;
        }
    }
    if (!window) {
        window = create(0);
    }
    if (!window) {
        throw Exception("The window can't be opened: " + Detail::SdlError());
    }
    return std::make_unique<Window>(Key{}, window, renderer, std::move(sdl));
}

Window::Window(Key, SDL_Window* window, WindowRenderer renderer, std::unique_ptr<Detail::SdlLibrary> sdl)
    : sdl(std::move(sdl)), window(window), madeFor(renderer), windowedBounds(Bounds()),
      displayScale(WindowPlacement::ScaleForDpi(DisplayDpi())) {}

Window::~Window() { SDL_DestroyWindow(window); }

void Window::SetIcon(const RgbaImage& icon) {
    // SDL copies the icon's pixels; the surface only borrows them for the call.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(icon.pixels.data()), icon.width,
                                                              icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface) {
        SDL_SetWindowIcon(window, surface);
        SDL_FreeSurface(surface);
    }
}

void Window::SetFullScreen(bool fullScreen) {
    SDL_SetWindowFullscreen(window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    repaintRequested = true;
}

bool Window::IsFullScreen() const { return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }

Vector2Int Window::Size() const {
    Vector2Int size;
    SDL_GetWindowSize(window, &size.x, &size.y);
    return size;
}

Vector2Int Window::DrawableSize() const {
    Vector2Int size;
    SDL_GetWindowSizeInPixels(window, &size.x, &size.y);
    return size;
}

void Window::SetSize(Vector2Int size) {
    SDL_SetWindowSize(window, size.x, size.y);
    repaintRequested = true;
}

void Window::Place(const PixelRect& bounds) {
    SDL_SetWindowSize(window, bounds.width, bounds.height);
    SDL_SetWindowPosition(window, bounds.x, bounds.y);
    SDL_ShowWindow(window);
    if (!IsFullScreen()) {
        windowedBounds = Bounds();
    }
    repaintRequested = true;
}

PixelRect Window::Bounds() const {
    PixelRect bounds;
    SDL_GetWindowPosition(window, &bounds.x, &bounds.y);
    SDL_GetWindowSize(window, &bounds.width, &bounds.height);
    return bounds;
}

namespace {
std::optional<PixelRect> UsableArea(int display) {
    SDL_Rect area;
    if (SDL_GetDisplayUsableBounds(display, &area) != 0 || area.w <= 0 || area.h <= 0) {
        return std::nullopt;
    }
    return PixelRect{area.x, area.y, area.w, area.h};
}
} // namespace

std::vector<PixelRect> Window::DisplayAreas() const {
    std::vector<PixelRect> areas;
    const int count = SDL_GetNumVideoDisplays();
    for (int display = 0; display < count; ++display) {
        if (const std::optional<PixelRect> area = UsableArea(display)) {
            areas.push_back(*area);
        }
    }
    return areas;
}

PixelRect Window::DisplayArea() const {
    const int display = SDL_GetWindowDisplayIndex(window);
    return display < 0 ? PixelRect{} : UsableArea(display).value_or(PixelRect{});
}

float Window::DisplayDpi() const {
    const int display = SDL_GetWindowDisplayIndex(window);
    float diagonal = 0.0f;
    if (display < 0 || SDL_GetDisplayDPI(display, &diagonal, nullptr, nullptr) != 0) {
        return 0.0f;
    }
    return diagonal;
}

void Window::SetKeepScreenAwake(bool keepAwake) {
    if (keepAwake) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

bool Window::IsKeepingScreenAwake() const { return SDL_IsScreenSaverEnabled() == SDL_FALSE; }

void Window::SetCursorLocked(bool locked) { SDL_SetWindowMouseGrab(window, locked ? SDL_TRUE : SDL_FALSE); }

bool Window::IsCursorLocked() const { return SDL_GetWindowMouseGrab(window) == SDL_TRUE; }

std::vector<DisplayMode> Window::DisplayModes() const {
    std::vector<DisplayMode> modes;
    const int display = SDL_GetWindowDisplayIndex(window);
    const int count = display < 0 ? 0 : SDL_GetNumDisplayModes(display);
    for (int i = 0; i < count; ++i) {
        SDL_DisplayMode mode;
        if (SDL_GetDisplayMode(display, i, &mode) == 0) {
            modes.push_back(DisplayMode{mode.w, mode.h, mode.refresh_rate});
        }
    }
    return modes;
}

DisplayMode Window::DesktopDisplayMode() const {
    const int display = SDL_GetWindowDisplayIndex(window);
    SDL_DisplayMode mode;
    if (display < 0 || SDL_GetDesktopDisplayMode(display, &mode) != 0) {
        return {};
    }
    return DisplayMode{mode.w, mode.h, mode.refresh_rate};
}

std::uint32_t Window::SystemId() const { return SDL_GetWindowID(window); }

bool Window::IsMinimized() const { return (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) != 0; }

void Window::PumpEvents() {
    // Only the application's and the windows' events: input events stay queued for the input
    // driver.
    SDL_PumpEvents();
    StepShake();
    SDL_Event event;
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_SYSWMEVENT) > 0) {
        if (event.type == SDL_QUIT) {
            Application::Quit();
        } else if (event.type == SDL_WINDOWEVENT && event.window.windowID == SystemId()) {
            switch (event.window.event) {
            case SDL_WINDOWEVENT_CLOSE:
                Application::Quit();
                break;
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                KeepShape();
                repaintRequested = true;
                [[fallthrough]];
            case SDL_WINDOWEVENT_MOVED:
                if (!IsFullScreen() && shakeUntil == 0) {
                    windowedBounds = Bounds();
                }
                break;
            case SDL_WINDOWEVENT_DISPLAY_CHANGED:
                FollowDisplayScale();
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
            case SDL_WINDOWEVENT_FOCUS_LOST:
                Application::FocusChanged().Invoke(event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
                break;
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_SHOWN:
                repaintRequested = true;
                break;
            default:
                break;
            }
        }
    }
}

void Window::FollowDisplayScale() {
    repaintRequested = true;
    const float scale = WindowPlacement::ScaleForDpi(DisplayDpi());
    const float previous = std::exchange(displayScale, scale);
    const Vector2Int points = Size();
    const Vector2Int pixels = DrawableSize();
    if (scale == previous || IsFullScreen() || pixels.x != points.x || pixels.y != points.y) {
        return;
    }
    const PixelRect bounds = WindowPlacement::Rescale(Bounds(), previous, scale, DisplayArea());
    SDL_SetWindowSize(window, bounds.width, bounds.height);
    SDL_SetWindowPosition(window, bounds.x, bounds.y);
    windowedBounds = Bounds();
}

void Window::KeepAspectRatio(Vector2Int value) {
    aspect = value;
    lastSize = Size();
    SDL_SetWindowMinimumSize(window, aspect.x * 120 / aspect.y, 120);
}

void Window::KeepShape() {
    if (aspect.x <= 0 || aspect.y <= 0 || IsFullScreen()) {
        return;
    }
    const Vector2Int size = Size();
    // Follow the side the user changed more; the other takes the shape.
    const bool widthLed = std::abs(size.x - lastSize.x) >= std::abs(size.y - lastSize.y);
    const Vector2Int shaped = widthLed ? Vector2Int{size.x, size.x * aspect.y / aspect.x} : Vector2Int{size.y * aspect.x / aspect.y, size.y};
    lastSize = shaped;
    if (shaped.x != size.x || shaped.y != size.y) {
        SDL_SetWindowSize(window, shaped.x, shaped.y);
    }
}

void Window::Shake(float seconds) {
    if (shakeUntil == 0) {
        SDL_GetWindowPosition(window, &shakeOrigin.x, &shakeOrigin.y);
    }
    shakeUntil = SDL_GetTicks64() + static_cast<std::uint64_t>(seconds * 1000.0f);
}

void Window::StepShake() {
    if (shakeUntil == 0) {
        return;
    }
    const std::uint64_t now = SDL_GetTicks64();
    if (now >= shakeUntil || IsFullScreen()) {
        SDL_SetWindowPosition(window, shakeOrigin.x, shakeOrigin.y);
        shakeUntil = 0;
        return;
    }
    // Eight points either way, at about 30 swings a second.
    const double phase = static_cast<double>(now % 1000) / 1000.0 * 2.0 * 3.14159265358979 * 30.0;
    SDL_SetWindowPosition(window, shakeOrigin.x + static_cast<int>(std::lround(8.0 * std::sin(phase))), shakeOrigin.y);
}

bool Window::TakeRepaintRequest() { return std::exchange(repaintRequested, false); }

} // namespace Engine
