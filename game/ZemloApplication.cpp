#include "game/ZemloApplication.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StartupSequence.h"
#include "framework/core/KorvoRegistration.h"
#include "game/EntryPoint.h"
#include "game/services/AchievementsSystem.h"
#include "game/services/AdvertisingSystem.h"
#include "game/services/AnalyticsSystem.h"
#include "game/services/LeaderboardsSystem.h"
#include "game/services/MobileNotificationsSystem.h"

void ZemloApplication::RegisterZemloTypes(Engine::TypeRegistry& registry) {
    using Korvo::Systems;
    registry.Register<AchievementsSystem, Systems::System>("AchievementsSystem");
    registry.Register<LeaderboardsSystem, Systems::System>("LeaderboardsSystem");
    registry.Register<AdvertisingSystem, Systems::System>("AdvertisingSystem");
    registry.Register<AnalyticsSystem, Systems::System>("AnalyticsSystem");
    registry.Register<MobileNotificationsSystem, Systems::System>("MobileNotificationsSystem");
}

void ZemloApplication::Prepare(Engine::StartupSequence& startup) {
    Engine::TypeRegistry& types = Engine::Runtime::Current().Types();
    Korvo::RegisterKorvoTypes(types);
    RegisterZemloTypes(types);

    // The boot scene: empty; the loading-to-front-end state brings in the front end.
    Engine::SceneManager::RegisterSceneBuilder(FirstScene, [](Engine::Scene) {});

    Korvo::AddKorvoStartupHooks(startup);
    startup.Add(Engine::StartupPoint::AfterSceneLoad, [] { EntryPoint::OnApplicationStart(); });
}
