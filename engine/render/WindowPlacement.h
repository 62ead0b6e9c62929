#pragma once
// WindowPlacement: where the game's window goes on the desktop. It opens where it was when the
// game last closed, as long as that still lies on a display (a display unplugged since, or a
// value that is not a place at all, gives the default); the default is the window's usual size,
// grown by the display's scale, centred on the first display. Places are in points from the
// desktop's top-left corner. Pure logic: Window asks the system for the displays.

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Vector2Int.h"
#include "engine/render/PixelRect.h"

namespace Engine {

class PersistentStore;

class WindowPlacement {
public:
    // Persistent-store keys of the window's place when the game last closed.
    static constexpr std::string_view XKey = "windowX";
    static constexpr std::string_view YKey = "windowY";
    static constexpr std::string_view WidthKey = "windowWidth";
    static constexpr std::string_view HeightKey = "windowHeight";
    // No window is made smaller than this, nor restored larger than the largest size below.
    static constexpr Vector2Int MinimumSize{320, 240};
    static constexpr int MaximumSide = 16384;

    // The place stored in `store`; none when a key is missing or holds no whole number, or the
    // size is outside MinimumSize to MaximumSide.
    static std::optional<PixelRect> Load(PersistentStore& store);
    // Stores `bounds` in one write.
    static void Save(PersistentStore& store, const PixelRect& bounds);

    // The place to open at. `saved` when its centre lies on one of `displays` (each display's
    // usable area; the first is the main one), shrunk to fit that display and moved wholly onto
    // it; otherwise `size` times `scale`, shrunk to fit, centred on the first display. With no
    // display known, `saved` or else `size` at the desktop's origin.
    static PixelRect Restore(const std::optional<PixelRect>& saved, const std::vector<PixelRect>& displays,
                             Vector2Int size, float scale);
    // `size` no larger than `display` and no smaller than MinimumSize (nor than the display).
    static Vector2Int Fit(Vector2Int size, const PixelRect& display);
    // The window at `bounds` after a move from a display of scale `from` to one of scale `to`
    // whose usable area is `display`: its size times `to` / `from`, fitted to that display, about
    // the same centre but wholly on it. `bounds` as they are when either scale is not above zero
    // or they are the same; not fitted when the display's area is unknown (empty).
    static PixelRect Rescale(const PixelRect& bounds, float from, float to, const PixelRect& display);
    // A display's scale from its dots per inch, 96 being 1: rounded down to a quarter, from 1 to
    // 4; 1 when the system cannot say (zero, negative or not a number).
    static float ScaleForDpi(float dpi);
};

} // namespace Engine
