// The game's analytics events, as the real local analytics service stores them: names, keys in
// their fixed order, value types, and the save game's data in the device culture.

#include <gtest/gtest.h>

#include <cstdint>
#include <future>
#include <string>
#include <vector>

#include "engine/serialization/DateTime.h"
#include "framework/platform/Analytics.h"
#include "framework/platform/OnlineServices.h"
#include "game/services/AnalyticsSystem.h"
#include "game/services/ZemloSaveGame.h"
#include "services/analytics/LocalAnalyticsService.h"
#include "tests/game/services/GameServicesFixture.h"
#include "tests/support/ScopedEnvironmentVariable.h"

namespace {

using Services::AnalyticsParameters;
using Services::AnalyticsValue;

// 2026-12-23 09:41:05 as ticks since 0001-01-01.
constexpr std::int64_t CreationTicks = 639'336'156'650'000'000;

// Adds the entries one at a time in the order the braces give, so an expected list written in a
// test has the same key order as the test text shows.
AnalyticsParameters Parameters(std::vector<AnalyticsParameters::Entry> entries) {
    AnalyticsParameters parameters;
    for (auto& [key, value] : entries) {
        parameters.Add(key, value);
    }
    return parameters;
}

// Sets LC_ALL for the test's lifetime, so that the device culture is known.
class DeviceCulture {
public:
    explicit DeviceCulture(const char* locale) : variable("LC_ALL", locale) {}

private:
    ScopedEnvironmentVariable variable;
};

// The constructor boots the game, waits for the online services and gives consent, so a test body
// can log at once. Events are read back from the platform's local service, not from
// AnalyticsSystem.
class AnalyticsSystemTest : public GameServicesFixture {
protected:
    // The culture is a member initialiser, so LC_ALL is already set when Boot runs. German dates
    // are what turn the creation time below into "23.12.2026".
    AnalyticsSystemTest() : culture("de_DE.UTF-8") {
        Boot();
        // Completion arrives through a callback, and the wait holds the constructor until it has
        // run. No frame is stepped meanwhile, so the callback has to come without one. It captures
        // the promise by reference, which is sound because the constructor cannot leave before the
        // value is set.
        std::promise<void> started;
        Korvo::OnlineServices::InitialiseOnlineServices(Services(), [&started] { started.set_value(); });
        started.get_future().wait();
        Get<Korvo::PlatformSystem>().analytics->SetUserDataCollectionConsent(true);
        // A fixed time and count make the stored parameters predictable. The consent choices stay
        // at their defaults, which the first test expects to see as "Unknown".
        saveGame.creationTime = {CreationTicks, Engine::Serialization::DateTimeKind::Local};
        saveGame.numOfSessionsPlayed = 4;
    }

    std::vector<Services::StoredAnalyticsEvent> StoredEvents() {
        // The cast is to a reference, so a platform with some other analytics service throws
        // std::bad_cast here instead of giving an empty list.
        return dynamic_cast<Services::LocalAnalyticsService&>(Services().Analytics()).StoredEvents();
    }

    // As a member of the derived fixture this ends before the base destructor takes the runtime
    // down.
    DeviceCulture culture;
    ZemloSaveGame saveGame;
};

TEST_F(AnalyticsSystemTest, AGlobeSessionStartsWithItsModeTheSaveGameAndTheBuildInFiveKeys) {
    Get<AnalyticsSystem>().LogStartOfLevel("globe", saveGame);

    const auto events = StoredEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "OnLevelStarted");
    EXPECT_EQ(events[0].parameters, Parameters({{"gameMode", std::string("globe")},
                                                {"firstRunDateTime", std::string("23.12.2026")},
                                                {"numOfSessionsPlayed", std::int32_t{4}},
                                                {"personalisedAdsChoice", std::string("Unknown")},
                                                {"buildConfiguration", std::string("GooglePlay")}}));
}

TEST_F(AnalyticsSystemTest, EveryEventCarriesItsKeysInTheirOrderWithTheirTypes) {
    AnalyticsSystem& analytics = Get<AnalyticsSystem>();
    // The choice changes between calls: the first event must carry ConsentNotGiven and the fourth
    // ConsentGiven, so each event has the choice as it stood when it was logged.
    saveGame.personalisedAdsChoice = ZemloSaveGame::DataCollectionChoice::ConsentNotGiven;
    analytics.LogEndOfLevel("capitalcities", 3250, saveGame);
    analytics.LogAchievementUnlock("ZmGolUByxRmXBYQ0DV", 100.0f);
    analytics.LogLeaderboardScore("ZmM0XvqZjxTW3xvboS", 3250);
    saveGame.personalisedAdsChoice = ZemloSaveGame::DataCollectionChoice::ConsentGiven;
    analytics.LogStartOfLevel("flags", saveGame);

    const auto events = StoredEvents();
    // Four calls give four events in call order, and the checks index them on that basis.
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].name, "OnLevelFinished");
    EXPECT_EQ(events[0].parameters, Parameters({{"gameMode", std::string("capitalcities")},
                                                {"score", std::int32_t{3250}},
                                                {"firstRunDateTime", std::string("23.12.2026")},
                                                {"numOfSessionsPlayed", std::int32_t{4}},
                                                {"personalisedAdsChoice", std::string("ConsentNotGiven")},
                                                {"buildConfiguration", std::string("GooglePlay")}}));
    EXPECT_EQ(events[1].name, "OnAchievementUnlocked");
    EXPECT_EQ(events[1].parameters, Parameters({{"achievementId", std::string("ZmGolUByxRmXBYQ0DV")},
                                                {"percentComplete", 100.0f}}));
    EXPECT_EQ(events[2].name, "OnLeaderboardPost");
    EXPECT_EQ(events[2].parameters, Parameters({{"leaderboardId", std::string("ZmM0XvqZjxTW3xvboS")},
                                                {"score", std::int32_t{3250}}}));
    EXPECT_EQ(events[3].name, "OnLevelStarted");
    // Index 3 is the fourth key, personalisedAdsChoice, after gameMode, firstRunDateTime and
    // numOfSessionsPlayed. std::get throws if the value is held as another type than a string.
    EXPECT_EQ(std::get<std::string>(events[3].parameters.begin()[3].second), "ConsentGiven");
}

TEST_F(AnalyticsSystemTest, NothingIsKeptWhileThePlayerHasNotConsented) {
    // The constructor has already given consent, so this withdraws it from a running service, and
    // an empty list cannot come from a missing start-up.
    Get<Korvo::PlatformSystem>().analytics->SetUserDataCollectionConsent(false);
    Get<AnalyticsSystem>().LogStartOfLevel("globe", saveGame);
    EXPECT_TRUE(StoredEvents().empty());
}

// A plain test without the fixture: nothing is booted, and the first reset drops systems left by
// earlier tests in the same process.
TEST(AnalyticsSystemWithoutPlatformTest, IsUnsupportedAndSendsNothing) {
    Korvo::Systems::ResetForTests();
    {
        // The inner scope ends the runtime before the second reset, the order the fixture's
        // destructor also uses.
        Engine::Runtime runtime;
        AnalyticsSystem* analytics = Korvo::Systems::CreateSystem<AnalyticsSystem>();
        ASSERT_NE(analytics, nullptr);
        EXPECT_FALSE(analytics->IsSupported());
        // These calls have no check after them because there is no service to ask. They pass by
        // returning.
        analytics->LogStartOfLevel("globe", ZemloSaveGame{});
        analytics->LogAchievementUnlock("ZmGolUByxRmXBYQ0DV", 100.0f);
    }
    Korvo::Systems::ResetForTests();
}

} // namespace
