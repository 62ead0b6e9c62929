#pragma once
// PlatformServices: the platform's online services for one run: the game service, the online
// services SDK with its analytics service, the advertising service and the store's review service.
// On this platform they are the local services of the services layer, kept in the data directory
// of the current persistent store (Engine::PersistentStore::Current()); each is opened on its first
// use, so a caller that reaches one without a current store gets that store's invalid-operation
// error. The store-review project page is the one line of the built-in resource ProjectPageFile
// (empty: the game has none). Owned by the platform system, which calls Pump once per tick. Main
// thread only, except what IAnalyticsService allows from other threads.

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "services/advertising/IAdvertisingService.h"
#include "services/analytics/IAnalyticsService.h"
#include "services/gameservice/Achievement.h"
#include "services/gameservice/IGameService.h"
#include "services/storereview/IStoreReviewService.h"

namespace Services {
class LocalAdvertisingService;
class LocalAnalyticsService;
class LocalGameService;
class LocalStoreReviewService;
} // namespace Services

namespace Korvo {

class LeaderboardQuery;

class PlatformServices {
public:
    // The store-review project page, under Engine::Resources::Root().
    static constexpr std::string_view ProjectPageFile = "Configuration/ProjectPage.txt";

    PlatformServices();
    // Waits for the services' workers to finish before closing the services.
    ~PlatformServices();
    PlatformServices(const PlatformServices&) = delete;
    PlatformServices& operator=(const PlatformServices&) = delete;

    // The game's active game service: none until ActivateGameService has made it active.
    Services::IGameService* GameService();
    // Opens the game service and makes it the active one (the second and later calls do nothing),
    // declaring the achievements and leaderboards declared so far; its own screens show their
    // texts in the current display language.
    void ActivateGameService();
    // The game's achievements: declared to the game service now when it is active, else when it
    // becomes active.
    void DeclareAchievements(const std::vector<Services::AchievementDescription>& achievements);
    // The game's leaderboards, for the game service's screens: declared as the achievements are.
    void DeclareLeaderboards(const std::vector<Services::LeaderboardDescription>& leaderboards);
    // The player's text size (1 for 100 %) for the game service's screens, asked each time one
    // opens: given to the game service now when it is active, else when it becomes active.
    void SetScreenTextScale(std::function<float()> scale);
    // A new query on the active game service; an invalid-operation error when none is active.
    std::shared_ptr<LeaderboardQuery> CreateLeaderboardQuery();

    Services::IAnalyticsService& Analytics();
    Services::IAdvertisingService& Advertising();
    Services::IStoreReviewService& StoreReview();

    // Delivers the callbacks the services have ready for the main thread: the game service's, then
    // the advertising service's, then the store review's, each in request order.
    void Pump();

private:
    // Shared so that leaderboard queries can tell whether it still exists.
    std::shared_ptr<Services::LocalGameService> gameService;
    std::vector<Services::AchievementDescription> declaredAchievements;
    std::vector<Services::LeaderboardDescription> declaredLeaderboards;
    std::function<float()> screenTextScale;
    std::unique_ptr<Services::LocalAnalyticsService> analytics;
    std::unique_ptr<Services::LocalAdvertisingService> advertising;
    std::unique_ptr<Services::LocalStoreReviewService> storeReview;
};

} // namespace Korvo
