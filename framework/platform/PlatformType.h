#pragma once
// PlatformType: the platforms the game knows, one flag each, so that a set of platforms fits one
// integer and a platform is tested against a set with &.

#include <cstdint>

namespace Korvo {

enum class PlatformType : std::int32_t {
    None = 0,
    Windows = 1,
    MacOS = 2,
    Linux = 4,
    Android = 8,
    IPhone = 16,
    AppleTV = 32,
    PlayStation4 = 64,
    Switch = 128,
    XboxOne = 256,
    PlayStation5 = 512,
    XboxSeries = 1024,
    WebGL = 2048,
};

constexpr PlatformType operator|(PlatformType a, PlatformType b) {
    return static_cast<PlatformType>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

constexpr PlatformType operator&(PlatformType a, PlatformType b) {
    return static_cast<PlatformType>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}

constexpr PlatformType& operator|=(PlatformType& a, PlatformType b) { return a = a | b; }

} // namespace Korvo
