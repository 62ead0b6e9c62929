#include "engine/core/FrameSettings.h"

namespace Engine {

FrameSettings& FrameSettings::Main() {
    static FrameSettings settings;
    return settings;
}

} // namespace Engine
