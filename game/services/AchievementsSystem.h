#pragma once
// AchievementsSystem: the rules that report achievement progress.
// Scaffolding: the system takes its place in the registry's order now; its work arrives
// with the subsystem it belongs to.

#include "framework/core/Systems.h"

class AchievementsSystem : public Korvo::Systems::System {
};
