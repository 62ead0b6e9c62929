#pragma once
// AnalyticsSystem: turns moments of play into analytics events for the platform's analytics
// module: a quiz session started or finished, an achievement unlocked, a score posted. Each event
// refills the one parameter dictionary in a fixed key order. Consent is applied elsewhere; this
// system only checks that the platform supports analytics, and sends nothing when it does not.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "framework/core/Systems.h"
#include "services/analytics/AnalyticsParameters.h"

class ZemloSaveGame;

class AnalyticsSystem : public Korvo::Systems::System {
public:
    // Names the store build the events come from.
    static constexpr std::string_view BuildConfiguration = "GooglePlay";

    void Setup() override;
    void Cleanup() override;

    // The platform's analytics module's answer; false without the platform system or the module.
    bool IsSupported() const;

    // "OnLevelStarted": gameMode, then the save-game data, then the build.
    void LogStartOfLevel(const std::string& gameMode, const ZemloSaveGame& saveGame);
    // "OnLevelFinished": gameMode, score, then the save-game data, then the build.
    void LogEndOfLevel(const std::string& gameMode, std::int32_t score, const ZemloSaveGame& saveGame);
    // "OnAchievementUnlocked": achievementId, percentComplete.
    void LogAchievementUnlock(const std::string& achievementId, float percentComplete);
    // "OnLeaderboardPost": leaderboardId, score.
    void LogLeaderboardScore(const std::string& leaderboardId, std::int32_t score);

private:
    // firstRunDateTime (the creation date in the device culture's short form),
    // numOfSessionsPlayed, personalisedAdsChoice.
    void AddSaveGameData(const ZemloSaveGame& saveGame);
    void AddBuildConfiguration();
    void Send(const std::string& eventName);

    // Between Setup and Cleanup only.
    std::optional<Services::AnalyticsParameters> kvps;
};
