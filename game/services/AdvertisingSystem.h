#pragma once
// AdvertisingSystem: the advertising service's privacy settings.
// Scaffolding: the system takes its place in the registry's order now; its work arrives
// with the subsystem it belongs to.

#include "framework/core/Systems.h"

class AdvertisingSystem : public Korvo::Systems::System {
public:
    // Ticked every frame (the base ticks only once).
    void OnTick() override {}
};
