#pragma once
// AudioListenerSystem: the one audio listener.
// Scaffolding: the system takes its place in the registry's order now; its work arrives
// with the subsystem it belongs to.

#include <limits>

#include "framework/core/Systems.h"

namespace Korvo::Audio {

class AudioListenerSystem : public Korvo::Systems::System {
public:
    int Priority() const override { return std::numeric_limits<int>::max() - 200; }
};

} // namespace Korvo::Audio
