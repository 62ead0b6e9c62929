#pragma once
// PlatformSystem: the platform's services through its modules (sign-in, saved data, leaderboards, achievements, analytics, hardware).
// Scaffolding: the system takes its place in the registry's order now; its work arrives
// with the subsystem it belongs to.

#include <limits>

#include "framework/core/Systems.h"

namespace Korvo {

class PlatformSystem : public Korvo::Systems::System {
public:
    int Priority() const override { return std::numeric_limits<int>::max() - 100; }
    // Ticked every frame (the base ticks only once).
    void OnTick() override {}
};

} // namespace Korvo
