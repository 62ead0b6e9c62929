#pragma once
// RichPresence: the player's status shown to friends on the platform. Not offered on this
// platform.

#include <string>

#include "framework/platform/PlatformSystem.h"
#include "framework/platform/RichPresenceState.h"

namespace Korvo {

class RichPresence : public PlatformSystem::Module {
public:
    bool IsRichPresenceSupported() const { return false; }
    // Raises a not-implemented error.
    void UpdateRichPresence(RichPresenceState state, const std::string& displayString);
};

} // namespace Korvo
