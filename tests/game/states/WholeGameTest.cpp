// The whole game headless from an empty store: the title, the age and consent questions, then
// every mode from the game selection through a session, its results and the daily target back to
// the game selection; afterwards the save record, the daily score, the leaderboard rows and the
// achievement progress are read back from their files.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/quiz/GameMode.h"
#include "game/quiz/GameServiceIds.h"
#include "game/services/AchievementsSystem.h"
#include "game/services/GameServiceAchievements.h"
#include "game/services/SavedGameModeGUIDs.h"
#include "game/states/DailyScoreTargetState.h"
#include "game/states/DataCollectionRequest_AreYouSureState.h"
#include "game/states/PersonalisedAdvertisements_AreYouSureState.h"
#include "game/states/PostGameState.h"
#include "game/states/RegionSelectState.h"
#include "services/gameservice/LocalGameService.h"
#include "tests/game/states/PlayFixture.h"

namespace {

using namespace GameStates;

// Drives one game through every saved mode in a single boot, noting each session's total and best
// streak, and then compares those notes with what was written to disk. The modes run in the order
// of the saved list, and each round must end at the game selection for the next to begin. The
// one-time questions may come up in any round, so flags record that each is asked exactly once.
// The save record is read back from the store, while scores and achievements are read through a
// second game service opened on the same folder.
class WholeGameTest : public PlayFixture {};

TEST_F(WholeGameTest, EveryModeIsPlayedFromTheTitleBackToTheGameSelection) {
    EnterTitle();
    States().GetState<TitleState>().ProceedToNextState();
    // The store is empty, so no age is recorded and the question has to appear.
    ASSERT_TRUE(IsCurrent<NeutralUserAgeRequestState>());
    States().GetState<NeutralUserAgeRequestState>().ProceedToNextState(true);
    ASSERT_TRUE(IsCurrent<GameSelectState>());

    struct Played {
        std::string guid;
        std::int32_t total;
        std::int32_t highestStreak;
    };
    std::vector<Played> played;
    bool askedDataCollection = false;
    bool askedAdverts = false;
    for (std::string_view savedGuid : SavedGameModeGUIDs) {
        const std::string guid(savedGuid);
        SCOPED_TRACE(guid);
        ASSERT_TRUE(IsCurrent<GameSelectState>());
        const bool regional = guid.starts_with("regions");
        // A regional mode is chosen in two steps: the game selection receives the common "regions"
        // entry, and the region selection then receives the full identifier.
        States().GetState<GameSelectState>().ProceedToNextState(regional ? "regions" : guid);
        if (IsCurrent<DataCollectionRequest_AreYouSureState>()) {
            // The flag is tested before it is set, so a second appearance in a later round fails
            // here, and the check after the loop catches a question that never came.
            EXPECT_FALSE(askedDataCollection);
            askedDataCollection = true;
            States().GetState<DataCollectionRequest_AreYouSureState>().OnOk();
        }
        if (regional) {
            ASSERT_TRUE(IsCurrent<RegionSelectState>());
            States().GetState<RegionSelectState>().ProceedToNextState(guid);
        }
        PlayFromPreGame(false);
        ASSERT_EQ(InGame().activeGameMode->GUID(), guid);

        // Right answers, but the third question times out.
        for (int question = 1; IsCurrent<InGameState>(); ++question) {
            if (question == 3) {
                TimeOut();
            } else {
                AnswerRight();
            }
        }
        ASSERT_TRUE(IsCurrent<PostGameState>());
        // The timed-out question still counts as played, so the session is complete and earns the
        // completion points in the total below.
        EXPECT_TRUE(InGame().didCompleteAllQuestions);
        EXPECT_EQ(Quiz::GetCurrentQuestionCount(), InGame().activeGameMode->NumOfQuestionsInASession());
        // The figures are noted before moving on because the next session uses the same in-game
        // state and the same class-wide quiz counters.
        played.push_back({guid, InGame().GetCurrentScoreIncludingBonuses(), Quiz::GetHighestStreakAchieved()});
        // Two fixed amounts come on top of the score and the fast-answer points: a score of 6000
        // with 400 for speed gives 6000 + 400 + 300 + 1500 = 8200.
        EXPECT_EQ(played.back().total, Quiz::GetCurrentScore() + InGame().FastAnswersBonusPointsToAward() + 300 + 1500);

        States().GetState<PostGameState>().ProceedToNextState();
        ASSERT_TRUE(IsCurrent<DailyScoreTargetState>());
        States().GetState<DailyScoreTargetState>().QuitToGameSelectState();
        if (IsCurrent<PersonalisedAdvertisements_AreYouSureState>()) {
            EXPECT_FALSE(askedAdverts);
            askedAdverts = true;
            // Declines here but accepts data collection above, so the stored record would show it
            // if the two choices were mixed up.
            States().GetState<PersonalisedAdvertisements_AreYouSureState>().OnCancel();
        }
        Step(2);
    }
    EXPECT_TRUE(askedDataCollection);
    EXPECT_TRUE(askedAdverts);

    // The save record on disk.
    const ZemloSaveGame stored = StoredSaveGame();
    EXPECT_EQ(stored.userAge, ZemloSaveGame::UserAge::SixteenOrAbove);
    EXPECT_EQ(stored.dataCollectionChoice, ZemloSaveGame::DataCollectionChoice::ConsentGiven);
    EXPECT_EQ(stored.personalisedAdsChoice, ZemloSaveGame::DataCollectionChoice::ConsentNotGiven);
    std::int32_t daily = 0;
    for (const Played& game : played) {
        const GameModeSavedData statistics = stored.gameModeSavedData->Get(game.guid, {});
        // Each mode was played once from an empty store, so the expected record is a 1 followed by
        // the same total twice.
        EXPECT_EQ(statistics, (GameModeSavedData{1, static_cast<std::uint32_t>(game.total), static_cast<std::uint32_t>(game.total)}))
            << game.guid;
        daily += game.total;
    }
    // The daily score started from nothing, so it must equal the sum of all the sessions' totals.
    EXPECT_EQ(stored.dailyScore, daily);

    // The game service's file, read by a second instance.
    Services::LocalGameService second(folder.Path());
    // The order matters: the achievements are made known, the user signs in, and the pump
    // completes the sign-in before anything is loaded.
    second.RegisterAchievements(GameServiceAchievements::Descriptions());
    second.Authenticate([](bool, const Services::LocalUser&) {});
    second.Pump();
    std::map<std::string, double> progress;
    second.LoadAchievements([&](bool, const std::vector<Services::AchievementProgress>& achievements) {
        for (const auto& achievement : achievements) {
            progress[achievement.id] = achievement.percent;
        }
    });
    std::map<std::string, std::int64_t> rows;
    for (const Played& game : played) {
        // The identifier is dereferenced unchecked, so every mode in the saved list must have a
        // leaderboard.
        const std::string leaderboard = *GameMode::CreateGameModeFromGUID(game.guid)->LeaderboardId();
        // The callback may run as late as the pump after the loop, so it holds its own copy of the
        // leaderboard name, which lives for one round only. The map is captured by reference
        // because it outlives the pump.
        second.LoadScores(leaderboard, Services::LeaderboardUserScope::Global, Services::LeaderboardTimeScope::AllTime, 1, 5,
                          [&rows, leaderboard](const Services::LeaderboardScores& scores) {
                              if (scores.localUserRow) {
                                  rows[leaderboard] = scores.localUserRow->score;
                              }
                          });
    }
    // Delivers the outstanding answers, so both maps must not be read before this point.
    second.Pump();

    std::int32_t bestStreak = 0;
    for (const Played& game : played) {
        SCOPED_TRACE(game.guid);
        const std::unique_ptr<GameMode> mode = GameMode::CreateGameModeFromGUID(game.guid);
        // A leaderboard without a row for the user reads as 0 here and fails, since a completed
        // session's fixed points alone make 1800.
        EXPECT_EQ(rows[*mode->LeaderboardId()], game.total);
        // Not every mode needs to have this achievement, so it is checked only where one is given.
        // Where it is, a missing entry makes the lookup throw and fails the test.
        if (const auto pro = mode->ProAchievementId()) {
            EXPECT_DOUBLE_EQ(progress.at(*pro), AchievementsSystem::Progress(static_cast<float>(game.total), 1500.0f));
        }
        if (const auto master = mode->MasterAchievementId()) {
            EXPECT_DOUBLE_EQ(progress.at(*master), AchievementsSystem::Progress(static_cast<float>(game.total), 5000.0f));
        }
        // Streak achievements are not tied to a mode, so their progress follows the best streak of
        // all the sessions, not their sum: streaks of 7 and 12 count as 12.
        bestStreak = std::max(bestStreak, game.highestStreak);
    }
    EXPECT_DOUBLE_EQ(progress.at(GameServiceIds::Streak5Achievement), AchievementsSystem::Progress(static_cast<float>(bestStreak), 5.0f));
    // The same best streak is measured against a second goal, so one session can advance both
    // achievements.
    EXPECT_DOUBLE_EQ(progress.at(GameServiceIds::Streak25Achievement),
                     AchievementsSystem::Progress(static_cast<float>(bestStreak), 25.0f));
    // The fourteen explorer modes come before the globe and people in this order of play.
    EXPECT_DOUBLE_EQ(progress.at(GameServiceIds::ExplorerAchievement), 100.0);
}

} // namespace
