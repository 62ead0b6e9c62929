/*
 * Checks the local game service: sign-in, leaderboards, profiles, achievements and how its file
 * behaves when reopened, damaged or unavailable. Requests are answered through callbacks that run
 * inside Pump, so the helpers make a request, pump once and return what the callback stored in a
 * local. Several users are played by opening services with different names on the same directory,
 * which share one set of stored scores.
 */
#include "services/gameservice/LocalGameService.h"

#include "tests/services/ServiceTest.h"

#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Services::LeaderboardRow;
using Services::LeaderboardScores;
using Services::LeaderboardTimeScope;
using Services::LeaderboardUserScope;
using Services::LocalGameService;

class LocalGameServiceTest : public ServicesTests::ServiceTest {
protected:
    // A service for `user` on the test's directory, already authenticated.
    std::unique_ptr<LocalGameService> SignIn(const std::string& user) {
        auto service = std::make_unique<LocalGameService>(directory, user);
        bool answered = false;
        // Capturing a local by reference is sound here because the answer is delivered by the Pump
        // below, while the local still exists.
        service->Authenticate([&](bool success, const Services::LocalUser&) { answered = success; });
        service->Pump();
        EXPECT_TRUE(answered);
        return service;
    }

    // Success means that the report was accepted, not that it changed the board: a score below the
    // user's best is accepted too.
    static void Report(LocalGameService& service, const std::string& board, std::int64_t score) {
        bool success = false;
        service.ReportScore(board, score, [&](bool ok) { success = ok; });
        service.Pump();
        EXPECT_TRUE(success);
    }

    static LeaderboardScores Load(LocalGameService& service, std::int64_t start, std::int64_t count,
                                  LeaderboardUserScope scope = LeaderboardUserScope::Global) {
        LeaderboardScores result;
        // The board is fixed, so tests that use Load have to report their scores to "board".
        service.LoadScores("board", scope, LeaderboardTimeScope::AllTime, start, count,
                           [&](const LeaderboardScores& scores) { result = scores; });
        service.Pump();
        return result;
    }

    static std::vector<std::string> Users(const std::vector<LeaderboardRow>& rows) {
        std::vector<std::string> users;
        for (const LeaderboardRow& row : rows) {
            // Puts user, rank and score into one string, such as "ana#1=40", so that a single
            // comparison covers the order of the rows and their content.
            users.push_back(row.userId + "#" + std::to_string(row.rank) + "=" + std::to_string(row.score));
        }
        return users;
    }

};

TEST_F(LocalGameServiceTest, AuthenticationAnswersOnlyFromPumpWithTheGivenUser) {
    LocalGameService service(directory, "ana");
    int calls = 0;
    Services::LocalUser user;
    service.Authenticate([&](bool success, const Services::LocalUser& answered) {
        ++calls;
        EXPECT_TRUE(success);
        // The state must already have changed when the callback runs, so that a caller can make
        // its next request from inside it.
        EXPECT_TRUE(service.IsAuthenticated()) << "signed in when the answer arrives";
        user = answered;
    });
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(service.IsAuthenticated()) << "not before the answer";
    service.Pump();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(user.userName, "ana");
    EXPECT_FALSE(user.userId.empty());
    EXPECT_TRUE(service.IsAuthenticated());
    EXPECT_TRUE(service.IsPersistent());
    // A second Pump must not deliver the same answer again.
    service.Pump();
    EXPECT_EQ(calls, 1);
}

TEST_F(LocalGameServiceTest, DefaultUserIsTheOsAccount) {
    LocalGameService service(directory);
    std::string name;
    service.Authenticate([&](bool, const Services::LocalUser& user) { name = user.userName; });
    service.Pump();
    // Looks the account up by the real user id. The result may be null when the system has no
    // entry for that id, so it is checked before use.
    const passwd* account = getpwuid(getuid());
    ASSERT_NE(account, nullptr);
    EXPECT_EQ(name, account->pw_name);
}

TEST_F(LocalGameServiceTest, RequestsBeforeAuthenticationFail) {
    LocalGameService service(directory, "ana");
    // The achievement is registered so that the report below can fail only for want of sign-in and
    // not because its id is unknown.
    service.RegisterAchievements({{"first", "Achievement_First_Name", "Achievement_First_Description"}});
    // These start as true, the opposite of what is expected, so a request that is never answered
    // fails the test as well.
    bool scored = true;
    bool progressed = true;
    LeaderboardScores scores;
    scores.success = true;
    service.ReportScore("board", 5, [&](bool ok) { scored = ok; });
    service.ReportProgress("first", 50, [&](bool ok) { progressed = ok; });
    service.LoadScores("board", LeaderboardUserScope::Global, LeaderboardTimeScope::AllTime, 1, 10,
                       [&](const LeaderboardScores& answer) { scores = answer; });
    service.Pump();
    EXPECT_FALSE(scored);
    EXPECT_FALSE(progressed);
    EXPECT_FALSE(scores.success);
}

TEST_F(LocalGameServiceTest, BestScoreIsKeptAndLowerOnesIgnored) {
    auto service = SignIn("ana");
    Report(*service, "board", 40);
    Report(*service, "board", 25);
    // A score on another board, which must not show up when "board" is loaded.
    Report(*service, "other", 7);
    auto scores = Load(*service, 1, 10);
    ASSERT_TRUE(scores.success);
    EXPECT_EQ(Users(scores.rows), (std::vector<std::string>{"ana#1=40"}));
    Report(*service, "board", 90);
    // The higher score replaces the old row; the user never has two rows on a board.
    EXPECT_EQ(Users(Load(*service, 1, 10).rows), (std::vector<std::string>{"ana#1=90"}));
}

TEST_F(LocalGameServiceTest, RanksByScoreWithEarlierReportFirstOnTies) {
    // All four services stay open on the same file, so each has to see what the others wrote.
    auto bea = SignIn("bea");
    Report(*bea, "board", 50);
    auto cid = SignIn("cid");
    Report(*cid, "board", 70);
    auto ana = SignIn("ana");
    Report(*ana, "board", 50);
    auto dan = SignIn("dan");
    Report(*dan, "board", 10);
    // Raising a tied score moves the user behind those who reached the new score earlier.
    Report(*dan, "board", 70);

    const auto scores = Load(*ana, 1, 10);
    // cid reached 70 before dan and bea reached 50 before ana, so they come first. Tied users
    // still get ranks of their own, 1 to 4, instead of sharing one.
    EXPECT_EQ(Users(scores.rows), (std::vector<std::string>{"cid#1=70", "dan#2=70", "bea#3=50", "ana#4=50"}));
    ASSERT_TRUE(scores.localUserRow);
    EXPECT_EQ(scores.localUserRow->rank, 4);
}

TEST_F(LocalGameServiceTest, RangesAreClampedAndCarryTheOwnRow) {
    const std::vector<std::pair<std::string, int>> reports = {{"u1", 10}, {"u2", 20}, {"u3", 30}, {"u4", 40}};
    for (const auto& [user, score] : reports) {
        // The temporary service lives until the end of the statement, long enough for the report,
        // and is closed before the next user signs in.
        Report(*SignIn(user), "board", score);
    }
    auto me = SignIn("u2");
    struct Case {
        std::int64_t start;
        std::int64_t count;
        std::vector<std::string> rows;
    };
    // Ranks count from 1 and a lower start is raised to 1 without shortening the count: start -5
    // with count 1 still gives the top row. A start past the last rank or a count of 0 gives no
    // rows but still succeeds. In the last case start plus count would overflow 64 bits, so the
    // end must not be computed by a plain sum.
    const std::vector<Case> cases = {
        {1, 2, {"u4#1=40", "u3#2=30"}},
        {0, 2, {"u4#1=40", "u3#2=30"}},
        {-5, 1, {"u4#1=40"}},
        {3, 10, {"u2#3=20", "u1#4=10"}},
        {5, 3, {}},
        {2, 0, {}},
        {2, std::numeric_limits<std::int64_t>::max(), {"u3#2=30", "u2#3=20", "u1#4=10"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("start " + std::to_string(c.start) + " count " + std::to_string(c.count));
        const auto scores = Load(*me, c.start, c.count);
        EXPECT_TRUE(scores.success);
        EXPECT_EQ(Users(scores.rows), c.rows);
        // The user's own row comes with every answer, even when rank 3 lies outside the range
        // asked for.
        ASSERT_TRUE(scores.localUserRow);
        EXPECT_EQ(scores.localUserRow->userId, "u2");
        EXPECT_EQ(scores.localUserRow->rank, 3);
    }
}

TEST_F(LocalGameServiceTest, OwnRowIsAbsentWithoutAScore) {
    Report(*SignIn("bea"), "board", 5);
    const auto scores = Load(*SignIn("ana"), 1, 10);
    // Having no score is not an error: the load succeeds and only the own row is absent.
    EXPECT_TRUE(scores.success);
    EXPECT_EQ(scores.rows.size(), 1u);
    EXPECT_FALSE(scores.localUserRow);
}

TEST_F(LocalGameServiceTest, FriendsAreTheOtherUsersOfThisInstallation) {
    Report(*SignIn("bea"), "board", 30);
    Report(*SignIn("cid"), "board", 20);
    auto ana = SignIn("ana");
    Report(*ana, "board", 25);
    const auto friends = Load(*ana, 1, 10, LeaderboardUserScope::FriendsOnly);
    // The user's own row is ranked among the friends, so on this installation the friends' board
    // equals the global one.
    EXPECT_EQ(Users(friends.rows), (std::vector<std::string>{"bea#1=30", "ana#2=25", "cid#3=20"}));
    EXPECT_EQ(Users(friends.rows), Users(Load(*ana, 1, 10).rows));
}

TEST_F(LocalGameServiceTest, ProfilesOfKnownUsersInTheOrderAsked) {
    // Signing in once is enough to make a user known, even after that service has been closed.
    SignIn("bea");
    auto ana = SignIn("ana");
    std::vector<Services::UserProfile> profiles;
    ana->LoadUserProfiles({"ana", "nobody", "bea"},
                          [&](const std::vector<Services::UserProfile>& answer) { profiles = answer; });
    EXPECT_TRUE(profiles.empty());
    ana->Pump();
    // The unknown id is left out without a placeholder, so three ids give two profiles and
    // positions in the answer need not match those in the request.
    ASSERT_EQ(profiles.size(), 2u);
    EXPECT_EQ(profiles[0].userId, "ana");
    EXPECT_EQ(profiles[0].userName, "ana");
    EXPECT_EQ(profiles[1].userId, "bea");
}

TEST_F(LocalGameServiceTest, AchievementProgressNeverFallsAndCompletesAtHundred) {
    auto service = SignIn("ana");
    service->RegisterAchievements({{"first", "Achievement_First_Name", "Achievement_First_Description"}, {"second", "Achievement_Second_Name", "Achievement_Second_Description"}, {"third", "Achievement_Third_Name", "Achievement_Third_Description"}});
    struct Step {
        std::string id;
        double percent;
        bool accepted;
    };
    // Reporting 30 after 60 is accepted but leaves 60 in place. Values outside 0 to 100 and
    // unregistered ids are refused, and leave the earlier 100 and 99.5 as they were.
    const std::vector<Step> steps = {
        {"first", 60, true}, {"first", 30, true}, {"second", 99.5, true},
        {"third", 100, true}, {"third", 101, false}, {"second", -1, false}, {"unknown", 50, false},
    };
    for (const Step& step : steps) {
        // Starts as the opposite of the expected answer, so a callback that never runs is noticed.
        bool accepted = !step.accepted;
        service->ReportProgress(step.id, step.percent, [&](bool ok) { accepted = ok; });
        service->Pump();
        EXPECT_EQ(accepted, step.accepted) << step.id << " " << step.percent;
    }
    std::vector<Services::AchievementProgress> loaded;
    service->LoadAchievements([&](bool success, const std::vector<Services::AchievementProgress>& answer) {
        EXPECT_TRUE(success);
        loaded = answer;
    });
    service->Pump();
    ASSERT_EQ(loaded.size(), 3u);
    // The answers are read by position, which relies on them coming in the order of registration.
    EXPECT_EQ(loaded[0].id, "first");
    EXPECT_DOUBLE_EQ(loaded[0].percent, 60);
    EXPECT_FALSE(loaded[0].completed);
    EXPECT_DOUBLE_EQ(loaded[1].percent, 99.5);
    // 99.5 is not rounded up: completion needs the full 100.
    EXPECT_FALSE(loaded[1].completed);
    EXPECT_DOUBLE_EQ(loaded[2].percent, 100);
    EXPECT_TRUE(loaded[2].completed);
    EXPECT_TRUE(loaded[2].lastReportTime);
}

TEST_F(LocalGameServiceTest, UnreportedAchievementHasNoProgressAndOtherUsersAreSeparate) {
    auto bea = SignIn("bea");
    bea->RegisterAchievements({{"first", "Achievement_First_Name", "Achievement_First_Description"}});
    // A null callback is allowed; the report is still carried out.
    bea->ReportProgress("first", 100, nullptr);
    bea->Pump();
    auto ana = SignIn("ana");
    ana->RegisterAchievements({{"first", "Achievement_First_Name", "Achievement_First_Description"}});
    std::vector<Services::AchievementProgress> loaded;
    ana->LoadAchievements([&](bool, const std::vector<Services::AchievementProgress>& answer) { loaded = answer; });
    ana->Pump();
    // A registered achievement is listed even when the user never reported on it, with 0 percent
    // and no report time. The 100 that bea reached in the same file must not appear here.
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_DOUBLE_EQ(loaded[0].percent, 0);
    EXPECT_FALSE(loaded[0].completed);
    EXPECT_FALSE(loaded[0].lastReportTime);
}

TEST_F(LocalGameServiceTest, DataIsKeptAcrossReopening) {
    {
        auto service = SignIn("ana");
        service->RegisterAchievements({{"first", "Achievement_First_Name", "Achievement_First_Description"}});
        Report(*service, "board", 42);
        service->ReportProgress("first", 75, nullptr);
        service->Pump();
        // Closed before this answer is delivered: the score must still reach the file.
        service->ReportScore("board", 50, nullptr);
    }
    auto service = SignIn("ana");
    service->RegisterAchievements({{"first", "Achievement_First_Name", "Achievement_First_Description"}});
    const auto scores = Load(*service, 1, 5);
    ASSERT_TRUE(scores.localUserRow);
    // 50 and not 42, so the report whose answer was never pumped was stored all the same.
    EXPECT_EQ(scores.localUserRow->score, 50);
    std::vector<Services::AchievementProgress> loaded;
    service->LoadAchievements([&](bool, const std::vector<Services::AchievementProgress>& answer) { loaded = answer; });
    service->Pump();
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_DOUBLE_EQ(loaded[0].percent, 75);
}

// Overwrites `length` bytes of the file from `offset` on.
void Scribble(const std::filesystem::path& file, std::streamoff offset, std::size_t length) {
    // Opening for both reading and writing keeps the existing content, where an output stream
    // alone would empty the file first.
    std::fstream stream(file, std::ios::binary | std::ios::in | std::ios::out);
    stream.seekp(offset);
    stream << std::string(length, '\x5a');
}

TEST_F(LocalGameServiceTest, DamagedFileIsMovedAsideAndAFreshOneStarted) {
    const auto file = directory / LocalGameService::FileName;
    struct Damage {
        const char* name;
        std::function<void()> apply;
    };
    // The first kind cannot be recognised as a database at all. The second starts like a valid one
    // and is broken further in, so checking only the beginning of the file would miss it.
    const std::vector<Damage> damages = {
        {"not a database", [&] { std::ofstream(file, std::ios::binary) << std::string(8192, 'x'); }},
        {"corrupt pages",
         [&] {
             {
                 auto service = SignIn("ana");
                 // Many boards are needed to make the file large enough for the overwritten range
                 // to lie inside it.
                 for (int board = 0; board < 200; ++board) {
                     service->ReportScore("board-" + std::to_string(board), board, nullptr);
                 }
                 service->Pump();
             }
             // Closing must have folded the log into the file; otherwise intact copies of the
             // pages in the log could hide the damage.
             ASSERT_FALSE(std::filesystem::exists(file.string() + "-wal"));
             ASSERT_GT(std::filesystem::file_size(file), 3 * 4096u);
             // Overwrites bytes 4104 to 12295. The first 4096 bytes stay intact, so the file still
             // opens as a database.
             Scribble(file, 4096 + 8, 4096 * 2);
         }},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        // Each kind of damage starts from an empty directory, so the single moved copy and the
        // single log line belong to this case.
        std::filesystem::remove_all(directory);
        std::filesystem::create_directory(directory);
        ClearLog();
        damage.apply();
        // Measured before the service starts, because by then the file has been moved and a new
        // one stands in its place.
        const auto damagedSize = std::filesystem::file_size(file);

        auto service = SignIn("bea");
        EXPECT_TRUE(service->IsPersistent());
        Report(*service, "board", 3);
        EXPECT_EQ(Users(Load(*service, 1, 5).rows), (std::vector<std::string>{"bea#1=3"}));

        const auto moved = DamagedCopies(LocalGameService::FileName);
        ASSERT_EQ(moved.size(), 1u);
        EXPECT_EQ(std::filesystem::file_size(moved[0]), damagedSize);
        const auto log = LogLines();
        ASSERT_EQ(log.size(), 1u);
        EXPECT_NE(log[0].find("damaged"), std::string::npos);
    }
}

TEST_F(LocalGameServiceTest, UnusableDirectoryFallsBackToMemory) {
    const auto blocker = directory / "not-a-directory";
    // A regular file stands where the service expects its directory, so nothing can be created
    // beneath it.
    std::ofstream(blocker) << "file";
    LocalGameService service(blocker, "ana");
    EXPECT_FALSE(service.IsPersistent());
    bool scored = false;
    // Sign-in takes effect without a callback, as the accepted score below shows.
    service.Authenticate(nullptr);
    service.Pump();
    service.ReportScore("board", 8, [&](bool ok) { scored = ok; });
    service.Pump();
    // Scores still work in memory; only IsPersistent and the one log line tell that they will not
    // be kept.
    EXPECT_TRUE(scored);
    EXPECT_EQ(LogLines().size(), 1u);
}

TEST_F(LocalGameServiceTest, ScreenRequestsAreRecorded) {
    LocalGameService service(directory, "ana");
    // The requests are counted at once, without sign-in and without Pump.
    service.ShowAchievementsUI();
    service.ShowLeaderboardUI("weekly");
    service.ShowLeaderboardUI("board");
    service.ShowAllLeaderboardsUI();
    EXPECT_EQ(service.AchievementsUIRequests(), 1u);
    EXPECT_EQ(service.AllLeaderboardsUIRequests(), 1u);
    EXPECT_EQ(service.LeaderboardUIRequests(), 2u);
    // Holds the board of the latest request only: "board" has replaced "weekly", while both were
    // counted.
    EXPECT_EQ(service.LastLeaderboardUIRequest(), std::optional<std::string>("board"));
}

} // namespace
