#pragma once
// EventSystemSystem: the players' UI event systems.
// Scaffolding: the system takes its place in the registry's order now; its work arrives
// with the subsystem it belongs to.

#include "framework/core/Systems.h"

namespace Korvo::Input {

class EventSystemSystem : public Korvo::Systems::System {
};

} // namespace Korvo::Input
