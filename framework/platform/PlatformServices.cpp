#include "framework/platform/PlatformServices.h"

#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/Exceptions.h"
#include "engine/storage/PersistentStore.h"
#include "framework/language/Localisation.h"
#include "framework/platform/LeaderboardQuery.h"
#include "framework/text/Formatting.h"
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

// The game service's screens in the display language, their text at `scale`.
Services::ScreenText DisplayLanguageText(std::function<float()> scale) {
    using Language::Localisation;
    return Services::ScreenText{
        .translate = [](const std::string& key) { return Localisation::GetLocalisedString(key).value_or(key); },
        .formatNumber = [](std::int64_t number) { return Text::Formatting::FormatNumber(number); },
        .languageTag =
            [] {
                const auto codes = Localisation::GetLanguageCodesForLanguage(Localisation::CurrentSystemLanguage());
                return codes.empty() ? std::string("en") : std::string(codes.back());
            },
        .rightToLeft = [] { return Localisation::IsLanguageRightToLeftReadingOrder(Localisation::CurrentSystemLanguage()); },
        .textScale = std::move(scale),
    };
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
    gameService->RegisterLeaderboards(declaredLeaderboards);
    gameService->SetScreenText(DisplayLanguageText(screenTextScale));
}

void PlatformServices::SetScreenTextScale(std::function<float()> scale) {
    screenTextScale = std::move(scale);
    if (gameService) {
        gameService->SetScreenText(DisplayLanguageText(screenTextScale));
    }
}

void PlatformServices::DeclareLeaderboards(const std::vector<Services::LeaderboardDescription>& leaderboards) {
    declaredLeaderboards.insert(declaredLeaderboards.end(), leaderboards.begin(), leaderboards.end());
    if (gameService) {
        gameService->RegisterLeaderboards(leaderboards);
    }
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
