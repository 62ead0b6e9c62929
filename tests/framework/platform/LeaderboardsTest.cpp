// The leaderboards module over the local game service: posting, the three fetches with their
// ranges, the display-name cache, the screens, and the argument checks that come before all of it.

#include "framework/platform/Leaderboards.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/core/Runtime.h"
#include "tests/framework/platform/LocalServicesFixture.h"

namespace PlatformTests {
namespace {

using Korvo::Leaderboards;

// What a fetch called back with, the rows as "rank name score" ("-" for no name).
struct Answer {
    // Counts calls rather than keeping a flag, so a callback that arrives twice is caught.
    int calls = 0;
    std::string leaderboardId;
    // Empty when the fetch answered with none, which is different from an answer holding zero
    // rows.
    std::optional<std::vector<std::string>> rows;
    // The answer as received, for checks on single fields that the text rows leave out, such as
    // the account id.
    std::optional<std::vector<Leaderboards::LeaderboardScore>> scores;

    // The returned callback keeps a pointer to this object, so the Answer must stay alive and in
    // place until the fetch has called back or ended.
    Leaderboards::ScoresCallback Recorder() {
        return [this](const std::string& id, const std::optional<std::vector<Leaderboards::LeaderboardScore>>& answer) {
            ++calls;
            leaderboardId = id;
            scores = answer;
            // Cleared first, so an answer of none cannot leave the rows of an earlier one behind.
            rows.reset();
            if (answer) {
                rows.emplace();
                for (const Leaderboards::LeaderboardScore& score : *answer) {
                    // The score is cast to a whole number to keep the text free of decimals: rank
                    // 2, no name and 200.0 become "2 - 200".
                    rows->push_back(std::to_string(score.rank) + " " + score.displayName.value_or("-") + " " +
                                    std::to_string(static_cast<std::int64_t>(score.score)));
                }
            }
        };
    }
};

// Adds helpers for waiting on a fetch, for filling a leaderboard with other players and for
// reading a stored score without going through the module under test.
class LeaderboardsTest : public LocalServicesFixture {
protected:
    // Follows the platform pointer on each call, so it may be used only after Start and not once
    // the platform system has been destroyed.
    Leaderboards& Module() { return *platform->leaderboards; }

    // Reads the id through the running game service, so that service has to exist when this is
    // called.
    const std::string& LocalUserId() { return Services().GameService()->GetLocalUser().userId; }

    // Steps until the fetch has called back; the number of frames it took.
    int AwaitAnswer(const Answer& answer) {
        // Gives up after 20 frames so a lost callback fails the test instead of hanging it. An
        // answer that has already arrived costs 0 frames.
        int frames = 0;
        while (answer.calls == 0 && frames < 20) {
            Step();
            ++frames;
        }
        EXPECT_EQ(answer.calls, 1) << "a fetch calls back exactly once";
        return frames;
    }

    // The local user's best score on `leaderboardId` as the service's file holds it.
    // A frame first, whose pump waits until the service has carried out the posts made before.
    std::optional<std::int64_t> StoredScore(const std::string& leaderboardId) {
        Step();
        // A second service instance reads the stored data, so the result does not depend on what
        // the module or its own service holds in memory.
        const std::unique_ptr<Services::LocalGameService> service = OtherService();
        std::optional<std::int64_t> score;
        // Only one row is requested, because the local user's row comes separately in the answer,
        // whatever its rank. No such row leaves the result empty.
        service->LoadScores(leaderboardId, Services::LeaderboardUserScope::Global,
                            Services::LeaderboardTimeScope::AllTime, 1, 1, [&](const Services::LeaderboardScores& answer) {
                                if (answer.localUserRow) {
                                    score = answer.localUserRow->score;
                                }
                            });
        // The callback writes to a local variable, so the load has to be pumped through before
        // returning.
        service->Pump();
        return score;
    }

    // Others "user-01" to "user-NN" with scores 100 × (count + 1 − i): the first is the best.
    void PostOthers(const std::string& leaderboardId, int count) {
        // Names are padded to two digits. A count of 3 gives user-01 300, user-02 200 and user-03
        // 100, so the number in the name is also the rank among these players.
        for (int i = 1; i <= count; ++i) {
            const std::string name = std::string("user-") + (i < 10 ? "0" : "") + std::to_string(i);
            PostAs(name, leaderboardId, 100 * (count + 1 - i));
        }
    }
};

// The first row is the rank minus half the count, rounded down: 10 with 7 rows gives 10 - 3 = 7.
// An even count puts the extra row ahead of the rank, so 10 with 6 rows covers 7 to 12. Results
// below 1, such as 1 - 5 = -4, are passed on as they are.
TEST_F(LeaderboardsTest, RangeAroundARankIsCentredOnItWithoutALowerBound) {
    struct Case {
        std::int64_t rank;
        int count;
        Korvo::LeaderboardQuery::Range expected;
    };
    for (const Case& c : {
             Case{10, 7, {7, 7}},
             Case{2, 7, {-1, 7}},
             Case{10, 6, {7, 6}},
             Case{1, 1, {1, 1}},
             Case{5, 2, {4, 2}},
             Case{1, 10, {-4, 10}},
         }) {
        const Korvo::LeaderboardQuery::Range range = Leaderboards::RangeAroundRank(c.rank, c.count);
        EXPECT_EQ(range, c.expected) << "rank " << c.rank << ", " << c.count << " rows: got " << range.from << ", "
                                     << range.count;
    }
}

// Several cases pass more than one bad argument, so the message shows which check comes first:
// account, leaderboard, count, then callback. A fetch that takes no account or no count skips that
// step.
TEST_F(LeaderboardsTest, ArgumentsAreCheckedInOrderBeforeAnythingReachesTheService) {
    Start();
    SignIn();
    Answer answer;
    // A working callback for the negative count case, so that the count is the only thing wrong
    // there.
    const Leaderboards::ScoresCallback callback = answer.Recorder();
    const char* noFetchAccount = "Cannot get leaderboard scores - platformAccountId is not set";
    const char* noFetchLeaderboard = "Cannot get leaderboard scores - leaderboardId is not set";
    const char* badCount = "numOfScoresToGet must be greater than 0!";
    const char* noCallback = "Callback cannot be null!";
    struct Case {
        const char* call;
        // Wrapped in a function so that the call, and the exception it raises, happens inside the
        // try block of the loop.
        std::function<void()> run;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"around, nothing set", [&] { Module().GetLeaderboardScores_AroundPlayer("", "", 0, nullptr); }, noFetchAccount},
        {"around, no leaderboard", [&] { Module().GetLeaderboardScores_AroundPlayer(Account, "", 0, nullptr); }, noFetchLeaderboard},
        {"around, no count", [&] { Module().GetLeaderboardScores_AroundPlayer(Account, "board", 0, nullptr); }, badCount},
        {"around, negative count", [&] { Module().GetLeaderboardScores_AroundPlayer(Account, "board", -3, callback); }, badCount},
        {"around, no callback", [&] { Module().GetLeaderboardScores_AroundPlayer(Account, "board", 5, nullptr); }, noCallback},
        {"friends, nothing set", [&] { Module().GetLeaderboardScores_PlayersFriends("", "", nullptr); }, noFetchAccount},
        {"friends, no leaderboard", [&] { Module().GetLeaderboardScores_PlayersFriends(Account, "", nullptr); }, noFetchLeaderboard},
        {"friends, no callback", [&] { Module().GetLeaderboardScores_PlayersFriends(Account, "board", nullptr); }, noCallback},
        {"best, nothing set", [&] { Module().GetLeaderboardScores_BestScores("", 0, nullptr); }, noFetchLeaderboard},
        {"best, no count", [&] { Module().GetLeaderboardScores_BestScores("board", 0, nullptr); }, badCount},
        {"best, no callback", [&] { Module().GetLeaderboardScores_BestScores("board", 5, nullptr); }, noCallback},
        {"write, nothing set", [&] { Module().WriteToLeaderboard("", "", 10.0f); }, "Cannot write to leaderboard - platformAccountId is not set"},
        {"write, no leaderboard", [&] { Module().WriteToLeaderboard(Account, "", 10.0f); }, "Cannot write to leaderboard - leaderboardId is not set"},
    };
    // Taken as a baseline because the runtime may already have routines of its own running.
    const std::size_t routinesBefore = runtime->Routines().Count();
    for (const Case& c : cases) {
        try {
            c.run();
            // Reached only when the call did not throw. An exception of another type is not caught
            // here and fails the test by itself.
            ADD_FAILURE() << c.call << " returned";
        } catch (const Engine::ArgumentError& error) {
            EXPECT_STREQ(error.what(), c.message) << c.call;
        }
    }
    // Gives a fetch started by mistake a few frames to call back before the counts are checked.
    Step(3);
    EXPECT_EQ(answer.calls, 0);
    EXPECT_EQ(runtime->Routines().Count(), routinesBefore) << "no fetch was started";
    EXPECT_EQ(StoredScore("board"), std::nullopt) << "nothing was posted";
}

TEST_F(LeaderboardsTest, BeforeSignInFetchesCallBackWithNoneAtOnceAndPostsAreDropped) {
    Start();
    // Fills the board first, so an answer of none can only come from the missing sign-in and not
    // from an empty leaderboard.
    PostOthers("board", 3);
    EXPECT_FALSE(Module().AreLeaderboardsAvailableForPlayer(Account));
    // Activating the service and signing in are separate steps; the fetches below run between the
    // two.
    Services().ActivateGameService();
    EXPECT_FALSE(Module().AreLeaderboardsAvailableForPlayer(Account)) << "an active service is not yet signed in";

    const std::vector<std::function<void(const Leaderboards::ScoresCallback&)>> fetches = {
        [&](const auto& callback) { Module().GetLeaderboardScores_AroundPlayer(Account, "board", 5, callback); },
        [&](const auto& callback) { Module().GetLeaderboardScores_PlayersFriends(Account, "board", callback); },
        [&](const auto& callback) { Module().GetLeaderboardScores_BestScores("board", 5, callback); },
    };
    for (std::size_t i = 0; i < fetches.size(); ++i) {
        // No frame is stepped in this loop, so the callback has to run inside the call itself,
        // while this local object is still alive.
        Answer answer;
        fetches[i](answer.Recorder());
        EXPECT_EQ(answer.calls, 1) << "fetch " << i << " calls back before returning";
        EXPECT_EQ(answer.leaderboardId, "board");
        EXPECT_FALSE(answer.scores.has_value()) << "fetch " << i;
    }

    // Posted with the service active but nobody signed in. Signing in and stepping two frames
    // afterwards must not bring the score back.
    Module().WriteToLeaderboard(Account, "board", 5000.0f);
    SignIn();
    EXPECT_TRUE(Module().AreLeaderboardsAvailableForPlayer(Account));
    Step(2);
    EXPECT_EQ(StoredScore("board"), std::nullopt) << "a post made before sign-in is not kept for later";
}

TEST_F(LeaderboardsTest, APostedScoreIsTruncatedTowardZeroAndComesBackThroughTheFetches) {
    Start();
    SignIn();
    struct Case {
        const char* leaderboardId;
        float score;
        std::int64_t stored;
    };
    // Truncation takes -7.9 to -7, not down to -8. Not-a-number becomes 0, and 1e30, far beyond
    // the 64-bit range, stops at the limit instead of going through a cast whose result would be
    // undefined.
    for (const Case& c : {
             Case{"plain", 1234.9f, 1234},
             Case{"negative", -7.9f, -7},
             Case{"fraction", 0.99f, 0},
             Case{"not-a-number", std::nanf(""), 0},
             Case{"huge", 1e30f, std::numeric_limits<std::int64_t>::max()},
             Case{"huge-negative", -1e30f, std::numeric_limits<std::int64_t>::min()},
         }) {
        // Each case has its own leaderboard, so a better score from an earlier case cannot hide
        // the one being checked.
        Module().WriteToLeaderboard(Account, c.leaderboardId, c.score);
        EXPECT_EQ(StoredScore(c.leaderboardId), c.stored) << c.leaderboardId;
    }

    // Puts another player above the local user's 1234, so the fetch has an order to show. Five
    // rows are asked for and only the two that exist come back.
    PostAs("ana", "plain", 2000);
    Answer best;
    Module().GetLeaderboardScores_BestScores("plain", 5, best.Recorder());
    AwaitAnswer(best);
    EXPECT_EQ(best.leaderboardId, "plain");
    ASSERT_TRUE(best.scores.has_value());
    ASSERT_EQ(best.scores->size(), 2u);
    EXPECT_EQ(best.rows, (std::vector<std::string>{"1 ana 2000", "2 " + LocalUserId() + " 1234"}));
    EXPECT_EQ((*best.scores)[1].platformAccountId, Korvo::Players::PlatformAccountId(LocalUserId()));
    // The score read back is the stored whole number, so the .9 that was posted is gone.
    EXPECT_EQ((*best.scores)[1].score, 1234.0f);
}

// Covers the whole path: post, look up the local user's rank, turn it into a range and fetch that
// range. The post and the fetch are made in the same frame, so the rank must already count the new
// score.
TEST_F(LeaderboardsTest, AroundPlayerAsksForTheRowsCentredOnTheLocalUsersRank) {
    Start();
    SignIn();
    struct Case {
        float localScore;
        int count;
        std::vector<std::int64_t> ranks;
    };
    // Among others' scores 1400, 1300, ..., 100 (a fresh leaderboard each): 550 ranks 10th, 1350
    // 2nd, 1450 1st and 50 last (15th).
    const std::vector<Case> cases = {
        {550.0f, 7, {7, 8, 9, 10, 11, 12, 13}},
        {550.0f, 4, {8, 9, 10, 11}},
        // Rank 2 asks from -1 for 7 rows, which the service reads as from 1.
        {1350.0f, 7, {1, 2, 3, 4, 5, 6, 7}},
        {1450.0f, 3, {1, 2, 3}},
        {50.0f, 5, {13, 14, 15}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        // A board of its own for each case keeps the local user's best score from one case out of
        // the ranks of the next.
        const std::string board = "around-" + std::to_string(i);
        PostOthers(board, 14);
        Module().WriteToLeaderboard(Account, board, c.localScore);
        Answer answer;
        Module().GetLeaderboardScores_AroundPlayer(Account, board, c.count, answer.Recorder());
        AwaitAnswer(answer);
        ASSERT_TRUE(answer.scores.has_value()) << board;
        std::vector<std::int64_t> ranks;
        for (const Leaderboards::LeaderboardScore& score : *answer.scores) {
            ranks.push_back(score.rank);
            // Picks out the local user's own row by account id and checks that it carries the
            // score just posted.
            if (score.platformAccountId == Korvo::Players::PlatformAccountId(LocalUserId())) {
                EXPECT_EQ(score.score, c.localScore) << board;
            }
        }
        EXPECT_EQ(ranks, c.ranks) << board;
    }
}

TEST_F(LeaderboardsTest, AroundPlayerWithoutTheLocalUsersOwnRowCallsBackWithNone) {
    Start();
    SignIn();
    // The board has five rows, but none of them belongs to the local user. Without a rank there is
    // nothing to centre on, so the answer is none and not the top rows.
    PostOthers("board", 5);
    Answer answer;
    Module().GetLeaderboardScores_AroundPlayer(Account, "board", 3, answer.Recorder());
    AwaitAnswer(answer);
    EXPECT_EQ(answer.leaderboardId, "board");
    EXPECT_FALSE(answer.scores.has_value());
}

// Zero rows are reported as none rather than as an empty list, for the best scores and for friends
// alike.
TEST_F(LeaderboardsTest, AnEmptyLeaderboardCallsBackWithNone) {
    Start();
    SignIn();
    Answer best;
    Module().GetLeaderboardScores_BestScores("nobody-played", 5, best.Recorder());
    AwaitAnswer(best);
    EXPECT_EQ(best.leaderboardId, "nobody-played");
    EXPECT_FALSE(best.scores.has_value());

    Answer friends;
    Module().GetLeaderboardScores_PlayersFriends(Account, "nobody-played", friends.Recorder());
    AwaitAnswer(friends);
    EXPECT_FALSE(friends.scores.has_value());
}

TEST_F(LeaderboardsTest, BestScoresAndFriendsReadFromTheTopWithTheirOwnRowCounts) {
    Start();
    SignIn();
    // Two more than the 30 rows a friends fetch returns, so the limit shows up in the result. The
    // best player gets 100 × 32 = 3200.
    PostOthers("board", 32);

    Answer best;
    Module().GetLeaderboardScores_BestScores("board", 3, best.Recorder());
    AwaitAnswer(best);
    EXPECT_EQ(best.rows, (std::vector<std::string>{"1 user-01 3200", "2 user-02 3100", "3 user-03 3000"}))
        << "asked from rank 0, which the service reads as from 1";

    Answer friends;
    Module().GetLeaderboardScores_PlayersFriends(Account, "board", friends.Recorder());
    AwaitAnswer(friends);
    ASSERT_TRUE(friends.scores.has_value());
    ASSERT_EQ(friends.scores->size(), 30u);
    EXPECT_EQ(friends.scores->front().rank, 1);
    EXPECT_EQ(friends.scores->back().rank, 30);
}

// Three fetches of the same board: the first fills the cache, the second must ask only for the
// name that was missing, and the third needs no names at all.
TEST_F(LeaderboardsTest, NamesAreCachedForTheRunAndAMissingNameIsAskedForAgain) {
    Start();
    SignIn();
    PostAs("ana", "board", 300);
    PostAs("bea", "board", 200);
    PostAs("cid", "board", 100);
    // Blanks the name directly in the service's file. The row itself stays on the board, so the
    // fetch must cope with a score that has no name.
    EditGameServiceFile("UPDATE users SET name = '' WHERE id = 'bea'");

    Answer first;
    Module().GetLeaderboardScores_BestScores("board", 5, first.Recorder());
    // Kept for comparison with the third fetch, which should take fewer frames.
    const int framesAskingForNames = AwaitAnswer(first);
    EXPECT_EQ(first.rows, (std::vector<std::string>{"1 ana 300", "2 - 200", "3 cid 100"}));
    // Keyed by user id. The blank name is left out, and this is what makes the next fetch ask for
    // it again.
    EXPECT_EQ(Module().UserDisplayNameCache(), (std::map<std::string, std::string>{{"ana", "ana"}, {"cid", "cid"}}));

    // Changes a cached name and a missing one together: "ana" must keep the old name, while "Bea"
    // must appear.
    EditGameServiceFile("UPDATE users SET name = 'Renamed' WHERE id = 'ana';"
                        "UPDATE users SET name = 'Bea' WHERE id = 'bea'");
    Answer second;
    Module().GetLeaderboardScores_BestScores("board", 5, second.Recorder());
    AwaitAnswer(second);
    EXPECT_EQ(second.rows, (std::vector<std::string>{"1 ana 300", "2 Bea 200", "3 cid 100"}))
        << "a cached name is kept; the missing one is asked for again";

    Answer third;
    Module().GetLeaderboardScores_BestScores("board", 5, third.Recorder());
    const int framesAllCached = AwaitAnswer(third);
    EXPECT_EQ(third.rows, second.rows);
    // Compares frames rather than an exact number, so the test depends only on the name request
    // costing extra time.
    EXPECT_LT(framesAllCached, framesAskingForNames) << "with every name cached no profiles are asked for";
}

TEST_F(LeaderboardsTest, AFetchWhosePlatformSystemIsDestroyedEndsWithoutCallingBack) {
    Start();
    SignIn();
    PostAs("ana", "board", 300);
    const std::size_t routinesBefore = runtime->Routines().Count();
    Answer best;
    // Starts a fetch and does not step, so it is still under way when the platform system goes.
    // The second fetch adds the path that first has to find the local user's rank.
    Module().GetLeaderboardScores_BestScores("board", 5, best.Recorder());
    Answer around;
    Module().WriteToLeaderboard(Account, "board", 100.0f);
    Module().GetLeaderboardScores_AroundPlayer(Account, "board", 5, around.Recorder());
    // Each fetch runs as one routine and the post adds none. Without two live routines here, the
    // checks below would prove nothing.
    ASSERT_EQ(runtime->Routines().Count(), routinesBefore + 2);

    Korvo::Systems::DestroySystem<Korvo::PlatformSystem>();
    // The system it pointed to is gone, so the pointer is cleared to keep later code from
    // following it.
    platform = nullptr;
    // The routines need frames in which to notice that the system is gone and end by themselves,
    // without calling back.
    Step(3);
    EXPECT_EQ(best.calls, 0);
    EXPECT_EQ(around.calls, 0);
    EXPECT_EQ(runtime->Routines().Count(), routinesBefore) << "the routines have ended";
}

TEST_F(LeaderboardsTest, ScreensOpenOnlyOnceSignedIn) {
    Start();
    Services().ActivateGameService();
    // The concrete type is needed for its counters of screen requests, which are what this test
    // reads.
    auto* service = dynamic_cast<Services::LocalGameService*>(Services().GameService());
    ASSERT_NE(service, nullptr);
    struct Case {
        const char* member;
        std::function<void()> show;
        std::string leaderboardId;
    };
    // Each case uses a different leaderboard id, so a screen opened for the wrong board shows up
    // in the last request.
    const std::vector<Case> cases = {
        {"ShowLeaderboardsUI_AroundPlayer", [&] { Module().ShowLeaderboardsUI_AroundPlayer(Account, "a"); }, "a"},
        {"ShowLeaderboardsUI_PlayersFriends", [&] { Module().ShowLeaderboardsUI_PlayersFriends(Account, "b"); }, "b"},
        {"ShowLeaderboardsUI_BestScores", [&] { Module().ShowLeaderboardsUI_BestScores("c"); }, "c"},
    };
    // Tries all four screens while the service is active but not signed in; both counters must
    // stay at 0.
    Module().ShowAllLeaderboardsUI();
    for (const Case& c : cases) {
        c.show();
    }
    EXPECT_EQ(service->AllLeaderboardsUIRequests(), 0u) << "nothing opens before sign-in";
    EXPECT_EQ(service->LeaderboardUIRequests(), 0u) << "nothing opens before sign-in";

    SignIn();
    Module().ShowAllLeaderboardsUI();
    // Exactly 1, so the request made before sign-in was dropped and not held back to be opened
    // now.
    EXPECT_EQ(service->AllLeaderboardsUIRequests(), 1u);
    std::size_t requests = 0;
    for (const Case& c : cases) {
        c.show();
        // The expected count grows by one per case, so a screen that opens twice or not at all
        // fails at its own entry.
        EXPECT_EQ(service->LeaderboardUIRequests(), ++requests) << c.member;
        EXPECT_EQ(service->LastLeaderboardUIRequest(), c.leaderboardId) << c.member;
    }
    // Still 1 after the three single screens, which shows that they are not counted as requests
    // for the full list.
    EXPECT_EQ(service->AllLeaderboardsUIRequests(), 1u);
}

} // namespace
} // namespace PlatformTests
