#pragma once
// DisplayMode: one mode a display offers: size in pixels and refresh rate in whole hertz
// (0 when the system does not say).

namespace Engine {

struct DisplayMode {
    int width = 0;
    int height = 0;
    int refreshRate = 0;

    bool operator==(const DisplayMode&) const = default;
};

} // namespace Engine
