#pragma once
// PlayerSystem: the local players and their save data.
// Scaffolding: the system takes its place in the registry's order now; its work arrives
// with the subsystem it belongs to.

#include <limits>

#include "framework/core/Systems.h"

namespace Korvo::Players {

class PlayerSystem : public Korvo::Systems::System {
public:
    int Priority() const override { return std::numeric_limits<int>::max() - 120; }
};

} // namespace Korvo::Players
