#pragma once
// LeaderboardsSystem: the rules that post scores to the leaderboards.
// Scaffolding: the system takes its place in the registry's order now; its work arrives
// with the subsystem it belongs to.

#include "framework/core/Systems.h"

class LeaderboardsSystem : public Korvo::Systems::System {
};
