#include "game/services/AnalyticsSystem.h"

#include "framework/platform/Analytics.h"
#include "framework/platform/PlatformSystem.h"
#include "framework/text/ShortDate.h"
#include "game/services/ZemloSaveGame.h"

namespace {

Korvo::Analytics* AnalyticsModule() {
    Korvo::PlatformSystem* platform = Korvo::Systems::Get<Korvo::PlatformSystem>();
    return platform != nullptr ? platform->analytics.get() : nullptr;
}

std::string ChoiceName(ZemloSaveGame::DataCollectionChoice choice) {
    switch (choice) {
    case ZemloSaveGame::DataCollectionChoice::ConsentGiven:
        return "ConsentGiven";
    case ZemloSaveGame::DataCollectionChoice::ConsentNotGiven:
        return "ConsentNotGiven";
    case ZemloSaveGame::DataCollectionChoice::Unknown:
        break;
    }
    return "Unknown";
}

} // namespace

void AnalyticsSystem::Setup() { kvps.emplace(); }

void AnalyticsSystem::Cleanup() { kvps.reset(); }

bool AnalyticsSystem::IsSupported() const {
    const Korvo::Analytics* analytics = AnalyticsModule();
    return analytics != nullptr && analytics->IsAnalyticsSupported();
}

void AnalyticsSystem::LogStartOfLevel(const std::string& gameMode, const ZemloSaveGame& saveGame) {
    if (!IsSupported() || !kvps) {
        return;
    }
    kvps->Clear();
    kvps->Add("gameMode", gameMode);
    AddSaveGameData(saveGame);
    AddBuildConfiguration();
    Send("OnLevelStarted");
}

void AnalyticsSystem::LogEndOfLevel(const std::string& gameMode, std::int32_t score, const ZemloSaveGame& saveGame) {
    if (!IsSupported() || !kvps) {
        return;
    }
    kvps->Clear();
    kvps->Add("gameMode", gameMode);
    kvps->Add("score", score);
    AddSaveGameData(saveGame);
    AddBuildConfiguration();
    Send("OnLevelFinished");
}

void AnalyticsSystem::LogAchievementUnlock(const std::string& achievementId, float percentComplete) {
    if (!IsSupported() || !kvps) {
        return;
    }
    kvps->Clear();
    kvps->Add("achievementId", achievementId);
    kvps->Add("percentComplete", percentComplete);
    Send("OnAchievementUnlocked");
}

void AnalyticsSystem::LogLeaderboardScore(const std::string& leaderboardId, std::int32_t score) {
    if (!IsSupported() || !kvps) {
        return;
    }
    kvps->Clear();
    kvps->Add("leaderboardId", leaderboardId);
    kvps->Add("score", score);
    Send("OnLeaderboardPost");
}

void AnalyticsSystem::AddSaveGameData(const ZemloSaveGame& saveGame) {
    kvps->Add("firstRunDateTime", Korvo::Text::ShortDate::FormatForDevice(saveGame.creationTime));
    kvps->Add("numOfSessionsPlayed", static_cast<std::int32_t>(saveGame.numOfSessionsPlayed));
    kvps->Add("personalisedAdsChoice", ChoiceName(saveGame.personalisedAdsChoice));
}

void AnalyticsSystem::AddBuildConfiguration() { kvps->Add("buildConfiguration", std::string(BuildConfiguration)); }

void AnalyticsSystem::Send(const std::string& eventName) { AnalyticsModule()->SendEvent(eventName, *kvps); }
