#include "engine/render/WindowPlacement.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/storage/PersistentStore.h"

namespace Engine {

namespace {

bool Contains(const PixelRect& area, int x, int y) {
    return x >= area.x && x < area.x + area.width && y >= area.y && y < area.y + area.height;
}

// `size` centred on `display`.
PixelRect Centred(Vector2Int size, const PixelRect& display) {
    return {display.x + (display.width - size.x) / 2, display.y + (display.height - size.y) / 2, size.x, size.y};
}

} // namespace

std::optional<PixelRect> WindowPlacement::Load(PersistentStore& store) {
    // A value that is not a whole number reads as the default, which no window side can be.
    constexpr int none = std::numeric_limits<int>::min();
    const PixelRect bounds{store.GetInt(XKey, none), store.GetInt(YKey, none), store.GetInt(WidthKey, none),
                           store.GetInt(HeightKey, none)};
    if (bounds.x == none || bounds.y == none || bounds.width < MinimumSize.x || bounds.height < MinimumSize.y ||
        bounds.width > MaximumSide || bounds.height > MaximumSide) {
        return std::nullopt;
    }
    return bounds;
}

void WindowPlacement::Save(PersistentStore& store, const PixelRect& bounds) {
    const std::string x = std::to_string(bounds.x);
    const std::string y = std::to_string(bounds.y);
    const std::string width = std::to_string(bounds.width);
    const std::string height = std::to_string(bounds.height);
    store.SetStrings({{XKey, x}, {YKey, y}, {WidthKey, width}, {HeightKey, height}});
}

Vector2Int WindowPlacement::Fit(Vector2Int size, const PixelRect& display) {
    const auto side = [](int wanted, int minimum, int available) {
        return std::min(std::max(wanted, std::min(minimum, available)), available);
    };
    return {side(size.x, MinimumSize.x, display.width), side(size.y, MinimumSize.y, display.height)};
}

float WindowPlacement::ScaleForDpi(float dpi) {
    if (!(dpi > 0.0f) || !std::isfinite(dpi)) {
        return 1.0f;
    }
    return std::clamp(std::floor(dpi / 96.0f * 4.0f) / 4.0f, 1.0f, 4.0f);
}

PixelRect WindowPlacement::Rescale(const PixelRect& bounds, float from, float to, const PixelRect& display) {
    if (!(from > 0.0f) || !(to > 0.0f) || from == to) {
        return bounds;
    }
    const float ratio = to / from;
    const auto scaled = [ratio](int side) {
        return std::clamp(static_cast<int>(std::lround(static_cast<float>(side) * ratio)), 1, MaximumSide);
    };
    Vector2Int size{scaled(bounds.width), scaled(bounds.height)};
    const int centreX = bounds.x + bounds.width / 2;
    const int centreY = bounds.y + bounds.height / 2;
    if (display.width <= 0 || display.height <= 0) {
        return {centreX - size.x / 2, centreY - size.y / 2, size.x, size.y};
    }
    size = Fit(size, display);
    const int x = std::clamp(centreX - size.x / 2, display.x, display.x + display.width - size.x);
    const int y = std::clamp(centreY - size.y / 2, display.y, display.y + display.height - size.y);
    return {x, y, size.x, size.y};
}

PixelRect WindowPlacement::Restore(const std::optional<PixelRect>& saved, const std::vector<PixelRect>& displays,
                                   Vector2Int size, float scale) {
    const Vector2Int scaled{static_cast<int>(std::lround(static_cast<float>(size.x) * scale)),
                            static_cast<int>(std::lround(static_cast<float>(size.y) * scale))};
    if (displays.empty()) {
        return saved ? *saved : PixelRect{0, 0, scaled.x, scaled.y};
    }
    if (saved) {
        const int centreX = saved->x + saved->width / 2;
        const int centreY = saved->y + saved->height / 2;
        for (const PixelRect& display : displays) {
            if (!Contains(display, centreX, centreY)) {
                continue;
            }
            const Vector2Int fitted = Fit({saved->width, saved->height}, display);
            const int x = std::clamp(saved->x, display.x, display.x + display.width - fitted.x);
            const int y = std::clamp(saved->y, display.y, display.y + display.height - fitted.y);
            return {x, y, fitted.x, fitted.y};
        }
    }
    return Centred(Fit(scaled, displays.front()), displays.front());
}

} // namespace Engine
