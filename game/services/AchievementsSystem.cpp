#include "game/services/AchievementsSystem.h"

#include "framework/platform/Achievements.h"
#include "framework/platform/PlatformServices.h"
#include "framework/platform/PlatformSystem.h"
#include "game/services/GameServiceAchievements.h"

void AchievementsSystem::Setup() {
    Korvo::PlatformSystem* platform = Korvo::Systems::Get<Korvo::PlatformSystem>();
    if (platform == nullptr || !platform->achievements || !platform->achievements->AreAchievementsSupported()) {
        return;
    }
    platform->GetPlatformServices().DeclareAchievements(GameServiceAchievements::Descriptions());
}
