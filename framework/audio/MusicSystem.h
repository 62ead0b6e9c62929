#pragma once
// MusicSystem: music playback.
// Scaffolding: the system takes its place in the registry's order now; its work arrives
// with the subsystem it belongs to.

#include "framework/core/Systems.h"

namespace Korvo::Audio {

class MusicSystem : public Korvo::Systems::System {
};

} // namespace Korvo::Audio
