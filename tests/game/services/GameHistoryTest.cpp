// The progress history on a real store in a temporary folder: what is written reads back, each
// mode keeps only its newest games, and a damaged entry is set aside with one error line while
// the save record beside it stays as it was.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/PersistentStore.h"
#include "game/services/GameHistory.h"
#include "tests/support/TemporaryDirectory.h"

namespace {

// The day is fixed, so two calls with the same numbers give equal games and a test can rebuild the
// game it expects.
PlayedGame Game(int score, int right = 8, int asked = 10) { return {.score = score, .rightAnswers = right, .questionsAsked = asked, .day = 739000}; }

class GameHistoryTest : public ::testing::Test {
protected:
    // The folder is declared first because the store's initialiser needs its path. Destruction
    // runs the other way, so the store closes before the folder goes.
    TemporaryDirectory folder{"zemlo-history"};
    Engine::PersistentStore store{folder.Path()};
};

TEST_F(GameHistoryTest, GamesAndTotalsReadBackAfterTheStoreIsOpenedAgain) {
    GameHistory history;
    history.Add("flags", Game(1200, 9, 10));
    history.Add("flags", Game(300, 2, 5));
    history.Add("capitalcities", Game(4100, 20, 20));
    history.Write(store);

    // A second store object over the same folder, so the history is read from what Write left
    // there and not from the first object.
    Engine::PersistentStore reopened{folder.Path()};
    const GameHistory read = GameHistory::Load(reopened);
    EXPECT_EQ(read, history);
    EXPECT_EQ(read.Mode("flags").games, (std::vector<PlayedGame>{Game(1200, 9, 10), Game(300, 2, 5)}));
    // The totals are sums over the mode's games: 9 + 2 right answers out of 10 + 5 questions.
    EXPECT_EQ(read.Mode("flags").rightAnswers, 11);
    EXPECT_EQ(read.Mode("flags").questionsAsked, 15);
    // A mode that was not played reads as an empty list with zero totals, not as an error.
    EXPECT_TRUE(read.Mode("people").games.empty());
    EXPECT_EQ(read.Mode("people").questionsAsked, 0);
}

TEST_F(GameHistoryTest, EachModeKeepsItsNewestGamesButCountsEveryAnswer) {
    // Seven games more than are kept, scored 0, 1, 2 and so on. The first seven drop out, so the
    // oldest kept score is 7 and the newest is played - 1.
    const int played = static_cast<int>(GameHistory::GamesKeptPerMode) + 7;
    for (int i = 0; i < played; ++i) {
        // Record takes no store argument and works on the current one, so this store has to be
        // current before it is called.
        store.MakeCurrent();
        GameHistory::Record("globe", Game(i, 1, 2));
    }
    GameHistory::Record("people", Game(55));
    const GameHistory read = GameHistory::Load(store);
    const auto& globe = read.Mode("globe").games;
    ASSERT_EQ(globe.size(), GameHistory::GamesKeptPerMode);
    EXPECT_EQ(globe.front().score, 7);
    EXPECT_EQ(globe.back().score, played - 1);
    // The totals also count the games that dropped out of the list: each game adds 1 right and 2
    // asked, so they come to played and 2 * played.
    EXPECT_EQ(read.Mode("globe").rightAnswers, played);
    EXPECT_EQ(read.Mode("globe").questionsAsked, 2 * played);
    EXPECT_EQ(read.Mode("people").games, std::vector<PlayedGame>{Game(55)});
}

TEST_F(GameHistoryTest, AStoredListLongerThanTheBoundReadsAsItsNewestGames) {
    // The text is put together by hand because it has to hold more games than the history itself
    // would keep.
    std::string games;
    for (int i = 0; i < 40; ++i) {
        // The comma goes before every game but the first, which keeps the list valid JSON.
        games += (i > 0 ? "," : "") + std::string(R"({"score":)") + std::to_string(i) + R"(,"right":1,"asked":1,"day":5})";
    }
    store.SetString(GameHistory::StoreKey, R"({"modes":{"flags":{"rightAnswers":40,"questionsAsked":40,"games":[)" + games + "]}}}");
    const GameHistory history = GameHistory::Load(store);
    const auto& read = history.Mode("flags").games;
    ASSERT_EQ(read.size(), GameHistory::GamesKeptPerMode);
    // The 40 games are scored 0 to 39. A first score of 10 means that the newest 30 were kept.
    EXPECT_EQ(read.front().score, 10);
}

// Each of these is set aside whole; the save record and the settings beside it are untouched.
TEST_F(GameHistoryTest, ADamagedEntryIsSetAsideWithAnErrorAndNothingElseIsLost) {
    // Besides the cases with a note, the third has a negative score, the fourth has text where a
    // number belongs, and the last has 99999999999, which is past the 2147483647 a 32-bit int can
    // hold.
    const char* damaged[] = {
        "{\"modes\": {\"flags\": {\"games\": [",                                                          // cut short
        "[1, 2, 3]",                                                                                      // not an object
        R"({"modes":{"flags":{"rightAnswers":1,"questionsAsked":1,"games":[{"score":-5,"right":0,"asked":1,"day":1}]}}})",
        R"({"modes":{"flags":{"rightAnswers":1,"questionsAsked":1,"games":[{"score":"lots","right":0,"asked":1,"day":1}]}}})",
        R"({"modes":{"flags":{"rightAnswers":9,"questionsAsked":1,"games":[]}}})",                        // more right than asked
        R"({"modes":{"flags":{"rightAnswers":1,"questionsAsked":1,"games":[{"score":99999999999,"right":0,"asked":1,"day":1}]}}})",
    };
    for (const char* text : damaged) {
        SCOPED_TRACE(text);
        // The three entries are written afresh on each pass, replacing what Record left.
        // DamagedKey is not cleared, so the check on it also requires that this pass's text has
        // replaced the copy from the pass before.
        store.SetStrings({{GameHistory::StoreKey, text}, {"GameSaveData", "c2F2ZQ=="}, {"textScalePercent", "150"}});
        std::vector<std::string> errors;
        // The sink holds a reference to errors, which lives for one pass only. The previous sink
        // goes back straight after Load, before an ASSERT could leave the test.
        const Engine::Log::Sink previous = Engine::Log::SetSink([&](Engine::Log::Level level, std::string_view line) {
            if (level == Engine::Log::Level::Error) {
                errors.emplace_back(line);
            }
        });
        const GameHistory read = GameHistory::Load(store);
        Engine::Log::SetSink(previous);
        EXPECT_EQ(read, GameHistory{});
        // Exactly one line is required, and the ASSERT also guards the errors[0] below.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("\"GameHistory\" cannot be read"), std::string::npos) << errors[0];
        EXPECT_EQ(store.GetString(GameHistory::DamagedKey), std::optional<std::string>(text));
        EXPECT_EQ(store.GetString("GameSaveData"), std::optional<std::string>("c2F2ZQ=="));
        EXPECT_EQ(store.GetString("textScalePercent"), std::optional<std::string>("150"));

        // The next game starts a fresh history over the damaged one.
        store.MakeCurrent();
        // Only the new game may be in the list afterwards, so nothing of the damaged text is
        // carried over.
        GameHistory::Record("flags", Game(10));
        EXPECT_EQ(GameHistory::Load(store).Mode("flags").games, std::vector<PlayedGame>{Game(10)});
    }
}

} // namespace
