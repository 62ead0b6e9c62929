#pragma once
// AchievementsSystem: declares the game's achievements to the game service at start-up and reports
// achievement progress from play.
// Scaffolding: only the declaration is here; the rules that report progress arrive with the
// in-game state they listen to.

#include "framework/core/Systems.h"

class AchievementsSystem : public Korvo::Systems::System {
public:
    // When the platform supports achievements, declares GameServiceAchievements to the platform's
    // game service (kept until the service is activated at sign-in).
    void Setup() override;
};
