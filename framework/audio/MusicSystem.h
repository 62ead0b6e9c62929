#pragma once
// MusicSystem: music playback.
// Scaffolding: only the master volume is here; playback arrives with the subsystem it belongs to.

#include <algorithm>

#include "framework/core/Systems.h"

namespace Korvo::Audio {

class MusicSystem : public Korvo::Systems::System {
public:
    // Stored clamped to [0, 1].
    void SetMasterVolume(float volume) { masterVolume = std::clamp(volume, 0.0f, 1.0f); }
    float GetMasterVolume() const { return masterVolume; }

private:
    // 0 until first set: nothing is heard before the save game's mute options are applied.
    float masterVolume = 0.0f;
};

} // namespace Korvo::Audio
