#pragma once
// SFXSystem: sound effects.
// Scaffolding: only the master volume is here; playback arrives with the subsystem it belongs to.

#include <algorithm>

#include "framework/core/Systems.h"

namespace Korvo::Audio {

class SFXSystem : public Korvo::Systems::System {
public:
    // Stored clamped to [0, 1]; sounds already playing keep their loudness.
    void SetMasterVolume(float volume) { masterVolume = std::clamp(volume, 0.0f, 1.0f); }
    float GetMasterVolume() const { return masterVolume; }

private:
    // 0 until first set.
    float masterVolume = 0.0f;
};

} // namespace Korvo::Audio
