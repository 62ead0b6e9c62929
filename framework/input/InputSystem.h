#pragma once
// InputSystem: input devices and their change notices.
// Scaffolding: the system takes its place in the registry's order now; its work arrives
// with the subsystem it belongs to.

#include "framework/core/Systems.h"

namespace Korvo::Input {

class InputSystem : public Korvo::Systems::System {
public:
    // Ticked every frame (the base ticks only once).
    void OnTick() override {}
};

} // namespace Korvo::Input
