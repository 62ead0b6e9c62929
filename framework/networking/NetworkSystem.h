#pragma once
// NetworkSystem: the framework's connections and sessions; the game makes no use of them.
// Scaffolding: the system takes its place in the registry's order now; its work arrives
// with the subsystem it belongs to.

#include "framework/core/Systems.h"

namespace Korvo {

class NetworkSystem : public Korvo::Systems::System {
public:
    // Ticked every frame (the base ticks only once).
    void OnTick() override {}
};

} // namespace Korvo
