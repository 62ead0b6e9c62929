#pragma once
// LoadingSystem: loading operations over asset bundles and scenes.
// Scaffolding: the system takes its place in the registry's order now; its work arrives
// with the subsystem it belongs to.

#include <limits>

#include "framework/core/Systems.h"

namespace Korvo::Loading {

class LoadingSystem : public Korvo::Systems::System {
public:
    int Priority() const override { return std::numeric_limits<int>::max() - 110; }
};

} // namespace Korvo::Loading
