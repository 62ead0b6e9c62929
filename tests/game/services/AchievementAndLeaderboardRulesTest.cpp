// The achievement and leaderboard rules played through real sessions: what the game service's
// database holds afterwards, read back by a second instance of the service, and the analytics
// events the rules send.

#include <gtest/gtest.h>

#include <cmath>
#include <future>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/platform/Analytics.h"
#include "framework/platform/OnlineServices.h"
#include "game/quiz/GameServiceIds.h"
#include "game/services/AchievementsSystem.h"
#include "game/services/GameServiceAchievements.h"
#include "services/analytics/LocalAnalyticsService.h"
#include "services/gameservice/LocalGameService.h"
#include "game/states/PostGameState.h"
#include "game/states/RegionSelectState.h"
#include "tests/game/states/PlayFixture.h"

namespace {

using namespace GameStates;

class AchievementAndLeaderboardRulesTest : public PlayFixture {
protected:
    AchievementAndLeaderboardRulesTest() {
        std::promise<void> started;
        Korvo::OnlineServices::InitialiseOnlineServices(Services(), [&started] { started.set_value(); });
        started.get_future().wait();
        EnterTitle();
        SaveGame()->dataCollectionChoice = ZemloSaveGame::DataCollectionChoice::ConsentGiven;
        SaveGame()->personalisedAdsChoice = ZemloSaveGame::DataCollectionChoice::ConsentNotGiven;
        StartFromTitle(true);
    }

    // Progress per achievement as a second instance of the service reads it from its file.
    std::map<std::string, double> StoredProgress() {
        Services::LocalGameService second(folder.Path());
        second.RegisterAchievements(GameServiceAchievements::Descriptions());
        second.Authenticate([](bool, const Services::LocalUser&) {});
        second.Pump();
        std::map<std::string, double> progress;
        second.LoadAchievements([&](bool success, const std::vector<Services::AchievementProgress>& achievements) {
            EXPECT_TRUE(success);
            for (const auto& achievement : achievements) {
                progress[achievement.id] = achievement.percent;
            }
        });
        second.Pump();
        return progress;
    }

    // The local user's score on the leaderboard, read by a second instance; none without a row.
    std::optional<std::int64_t> StoredScore(const std::string& leaderboardId) {
        Services::LocalGameService second(folder.Path());
        second.Authenticate([](bool, const Services::LocalUser&) {});
        second.Pump();
        std::optional<std::int64_t> score;
        second.LoadScores(leaderboardId, Services::LeaderboardUserScope::Global, Services::LeaderboardTimeScope::AllTime, 1,
                          10, [&](const Services::LeaderboardScores& scores) {
                              EXPECT_TRUE(scores.success);
                              if (scores.localUserRow) {
                                  score = scores.localUserRow->score;
                              }
                          });
        second.Pump();
        return score;
    }

    std::vector<Services::StoredAnalyticsEvent> Events(const std::string& name) {
        std::vector<Services::StoredAnalyticsEvent> found;
        for (auto& event : dynamic_cast<Services::LocalAnalyticsService&>(Services().Analytics()).StoredEvents()) {
            if (event.name == name) {
                found.push_back(event);
            }
        }
        return found;
    }

    void PlayToTheEnd() {
        while (IsCurrent<InGameState>()) {
            AnswerRight();
        }
        Step(2);
    }
};

TEST(AchievementProgressTest, IsTheShareOfTheThresholdClampedToAHundred) {
    struct Case {
        float measure;
        float threshold;
        float percent;
    };
    for (const Case& c : {Case{750, 1500, 50}, Case{750, 5000, 15}, Case{3250, 1500, 100}, Case{3250, 5000, 65},
                          Case{5, 5, 100}, Case{5, 25, 20}, Case{5, 50, 10}, Case{-10, 50, 0}, Case{0, 50000, 0}}) {
        EXPECT_FLOAT_EQ(AchievementsSystem::Progress(c.measure, c.threshold), c.percent) << c.measure << "/" << c.threshold;
    }
}

TEST_F(AchievementAndLeaderboardRulesTest, AStreakOfFiveUnlocksItsAchievementAndLogsTheUnlockOnce) {
    StartSession("capitalcities");
    for (int i = 0; i < 4; ++i) {
        AnswerRight();
    }
    Step(2);
    std::map<std::string, double> progress = StoredProgress();
    EXPECT_DOUBLE_EQ(progress[GameServiceIds::Streak5Achievement], 80.0);
    AnswerRight();
    Step(2);
    progress = StoredProgress();
    EXPECT_DOUBLE_EQ(progress[GameServiceIds::Streak5Achievement], 100.0);
    EXPECT_DOUBLE_EQ(progress[GameServiceIds::Streak25Achievement], 20.0);
    EXPECT_DOUBLE_EQ(progress[GameServiceIds::Streak50Achievement], 10.0);
    for (int i = 0; i < 5; ++i) {
        AnswerRight();
    }
    Step(2);
    Services::AnalyticsParameters streakUnlock;
    streakUnlock.Add("achievementId", std::string(GameServiceIds::Streak5Achievement));
    streakUnlock.Add("percentComplete", 100.0f);
    int streakUnlocks = 0;
    for (const auto& event : Events("OnAchievementUnlocked")) {
        streakUnlocks += event.parameters == streakUnlock ? 1 : 0;
    }
    EXPECT_EQ(streakUnlocks, 1) << "logged when it becomes complete, not on every answer after";
}

TEST_F(AchievementAndLeaderboardRulesTest, AFinishedGamePostsItsFinalScoreAndReportsTheModesAchievements) {
    StartSession("capitalcities");
    PlayToTheEnd();
    ASSERT_TRUE(IsCurrent<PostGameState>());
    const std::int32_t total = InGame().GetCurrentScoreIncludingBonuses();
    EXPECT_EQ(StoredScore(GameServiceIds::CapitalCitiesLeaderboard), total);
    const std::map<std::string, double> progress = StoredProgress();
    EXPECT_DOUBLE_EQ(progress.at(GameServiceIds::CapitalCitiesProAchievement), 100.0);
    EXPECT_DOUBLE_EQ(progress.at(GameServiceIds::CapitalCitiesMasterAchievement),
                     AchievementsSystem::Progress(static_cast<float>(total), 5000.0f));
    // The lifetime check lags one answer behind: the last answer's points and the bonuses are not in.
    EXPECT_LT(progress.at(GameServiceIds::CapitalCitiesLifetimeScoreAchievement),
              AchievementsSystem::Progress(static_cast<float>(total), 50000.0f));
    EXPECT_GT(progress.at(GameServiceIds::CapitalCitiesLifetimeScoreAchievement), 0.0);
    EXPECT_DOUBLE_EQ(progress.at(GameServiceIds::ExplorerAchievement), 0.0);

    const auto posts = Events("OnLeaderboardPost");
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(Events("OnLevelStarted").size(), 1u);
    EXPECT_EQ(Events("OnLevelFinished").size(), 1u);
}

TEST_F(AchievementAndLeaderboardRulesTest, RegionGamesFeedTheSharedLifetimeAchievementAndGlobeGamesOnlyTheirLeaderboard) {
    States().GetState<GameSelectState>().ProceedToNextState("regions");
    ASSERT_TRUE(IsCurrent<RegionSelectState>());
    States().GetState<RegionSelectState>().ProceedToNextState("regionsfrance");
    PlayFromPreGame(false);
    PlayToTheEnd();
    std::map<std::string, double> progress = StoredProgress();
    EXPECT_GT(progress.at(GameServiceIds::RegionsLifetimeScoreAchievement), 0.0);
    EXPECT_DOUBLE_EQ(progress.at(GameServiceIds::RegionsFranceProAchievement), 100.0);
    EXPECT_TRUE(StoredScore(GameServiceIds::RegionsFranceLeaderboard).has_value());

    States().ChangeState<GameSelectState>();
    const std::map<std::string, double> before = StoredProgress();
    StartSession("globe");
    for (int i = 0; i < 5; ++i) {
        AnswerRight();
    }
    while (IsCurrent<InGameState>()) {
        AnswerWrong();
    }
    Step(2);
    progress = StoredProgress();
    EXPECT_DOUBLE_EQ(progress.at(GameServiceIds::Streak5Achievement), 100.0) << "globe games count streaks";
    for (const auto& [id, percent] : progress) {
        if (id != GameServiceIds::Streak5Achievement && id != GameServiceIds::Streak25Achievement &&
            id != GameServiceIds::Streak50Achievement) {
            EXPECT_DOUBLE_EQ(percent, before.at(id)) << id;
        }
    }
    EXPECT_EQ(StoredScore(GameServiceIds::GlobeLeaderboard), InGame().GetCurrentScoreIncludingBonuses());
}

TEST_F(AchievementAndLeaderboardRulesTest, PracticeAndScorelessGamesReportAndPostNothing) {
    StartSession("flags", true);
    for (int i = 0; i < 6; ++i) {
        AnswerRight();
    }
    InGame().QuitToGameSelectState();
    States().GetState<PreGameState>().GoBackToPreviousState();
    StartSession("flags");
    while (IsCurrent<InGameState>()) {
        AnswerWrong();
    }
    Step(2);
    ASSERT_EQ(InGame().GetCurrentScoreIncludingBonuses(), 0);
    for (const auto& [id, percent] : StoredProgress()) {
        EXPECT_DOUBLE_EQ(percent, 0.0) << id;
    }
    EXPECT_FALSE(StoredScore(GameServiceIds::FlagsLeaderboard).has_value());
    EXPECT_TRUE(Events("OnLeaderboardPost").empty());
    EXPECT_TRUE(Events("OnAchievementUnlocked").empty());
}

TEST_F(AchievementAndLeaderboardRulesTest, ExplorerNeedsEveryListedModePlayedBeforeTheGameThatEnds) {
    const std::vector<std::string> explorerModes(std::begin(AchievementsSystem::ExplorerGameModeGUIDs),
                                                 std::end(AchievementsSystem::ExplorerGameModeGUIDs));
    SaveGame()->Validate();
    for (const std::string& guid : explorerModes) {
        if (guid != "currency") {
            SaveGame()->gameModeSavedData->Set(guid, GameModeSavedData{1, 0, 0});
        }
    }
    StartSession("currency");
    PlayToTheEnd();
    EXPECT_DOUBLE_EQ(StoredProgress().at(GameServiceIds::ExplorerAchievement), 0.0)
        << "the game just finished does not count yet";
    States().ChangeState<GameSelectState>();
    StartSession("people");
    PlayToTheEnd();
    EXPECT_DOUBLE_EQ(StoredProgress().at(GameServiceIds::ExplorerAchievement), 100.0);
}

} // namespace
