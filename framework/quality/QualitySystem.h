#pragma once
// QualitySystem: quality levels, resolution and frame timing.
// Scaffolding: the system takes its place in the registry's order now; its work arrives
// with the subsystem it belongs to.

#include "framework/core/Systems.h"

namespace Korvo::Quality {

class QualitySystem : public Korvo::Systems::System {
public:
    // Ticked every frame (the base ticks only once).
    void OnTick() override {}
};

} // namespace Korvo::Quality
