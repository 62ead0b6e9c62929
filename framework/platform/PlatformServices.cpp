#include "framework/platform/PlatformServices.h"

#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/Exceptions.h"
#include "engine/storage/PersistentStore.h"
#include "framework/platform/LeaderboardQuery.h"
#include "services/advertising/LocalAdvertisingService.h"
#include "services/analytics/LocalAnalyticsService.h"
#include "services/gameservice/LocalGameService.h"
#include "services/storereview/LocalStoreReviewService.h"

namespace Korvo {
namespace {

// The first line of the project-page file without surrounding blanks; empty when there is none.
std::string ReadProjectPage() {
    const std::string text = Engine::Resources::ReadText(PlatformServices::ProjectPageFile);
    const std::string line = text.substr(0, text.find('\n'));
    const std::size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos) {
        return {};
    }
    return line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
}

} // namespace

PlatformServices::PlatformServices() = default;

PlatformServices::~PlatformServices() = default;

Services::IGameService* PlatformServices::GameService() { return gameService.get(); }

void PlatformServices::ActivateGameService() {
    if (gameService) {
        return;
    }
    gameService = std::make_shared<Services::LocalGameService>(Engine::PersistentStore::Current().Directory());
    gameService->RegisterAchievements(declaredAchievements);
}

void PlatformServices::DeclareAchievements(const std::vector<Services::AchievementDescription>& achievements) {
    declaredAchievements.insert(declaredAchievements.end(), achievements.begin(), achievements.end());
    if (gameService) {
        gameService->RegisterAchievements(achievements);
    }
}

std::shared_ptr<LeaderboardQuery> PlatformServices::CreateLeaderboardQuery() {
    if (!gameService) {
        throw Engine::InvalidOperationError("No game service is active");
    }
    return std::make_shared<LeaderboardQuery>(gameService);
}

Services::IAnalyticsService& PlatformServices::Analytics() {
    if (!analytics) {
        analytics = std::make_unique<Services::LocalAnalyticsService>(Engine::PersistentStore::Current().Directory());
    }
    return *analytics;
}

Services::IAdvertisingService& PlatformServices::Advertising() {
    if (!advertising) {
        advertising = std::make_unique<Services::LocalAdvertisingService>(Engine::PersistentStore::Current().Directory());
    }
    return *advertising;
}

Services::IStoreReviewService& PlatformServices::StoreReview() {
    if (!storeReview) {
        storeReview = std::make_unique<Services::LocalStoreReviewService>(ReadProjectPage());
    }
    return *storeReview;
}

void PlatformServices::Pump() {
    if (gameService) {
        gameService->Pump();
    }
    if (advertising) {
        advertising->Pump();
    }
    if (storeReview) {
        storeReview->Pump();
    }
}

} // namespace Korvo
