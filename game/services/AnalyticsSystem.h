#pragma once
// AnalyticsSystem: the analytics events of play.
// Scaffolding: the system takes its place in the registry's order now; its work arrives
// with the subsystem it belongs to.

#include "framework/core/Systems.h"

class AnalyticsSystem : public Korvo::Systems::System {
};
