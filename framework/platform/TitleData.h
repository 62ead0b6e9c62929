#pragma once
// TitleData: game-wide data published by the platform's service. Not offered on this platform.

#include <cstdint>
#include <functional>
#include <vector>

#include "framework/platform/PlatformSystem.h"

namespace Korvo {

class TitleData : public PlatformSystem::Module {
public:
    bool IsTitleDataSupported() const { return false; }
    // Raises a not-implemented error.
    void FetchTitleData(std::function<void(std::vector<std::uint8_t>)> callback);
};

} // namespace Korvo
