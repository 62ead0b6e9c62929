// The missed questions kept in the store: the entry's form, the bound, survival of a reopened
// store, and damaged entries, which are kept aside with a clear error while nothing else is lost.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/PersistentStore.h"
#include "game/services/MissedQuestionHistory.h"
#include "tests/support/TemporaryDirectory.h"

namespace {

using Entry = MissedQuestionHistory::Entry;

// Every numbered field follows from i, so a test can rebuild the question it expects. Missed(3)
// has the picture "Flags/F3.png", the right answer icon 3 and the chosen icon 103. With timedOut
// the chosen answer stays without a value and its icon keeps its default.
MissedQuestion Missed(int i, bool timedOut = false) {
    MissedQuestion missed;
    missed.gameMode = "flags";
    missed.question = {"", "Flags/F" + std::to_string(i) + ".png", "CountryData_C" + std::to_string(i)};
    if (!timedOut) {
        missed.chosenAnswer = "CountryData_Wrong" + std::to_string(i);
        missed.chosenAnswerIcon = 100 + i;
    }
    missed.answerIconsSpriteSheet = "CountryFlagsSmall";
    missed.rightAnswerIcon = i;
    return missed;
}

class MissedQuestionHistoryTest : public testing::Test {
protected:
    // The first Reopen finds no store to close and just opens one in the new folder.
    MissedQuestionHistoryTest() : folder("zemlo-missed-questions") { Reopen(); }
    ~MissedQuestionHistoryTest() override {
        // The sink from CaptureLog holds this fixture's pointer, so it is removed before the
        // fixture is gone.
        Engine::Log::SetSink({});
        store.reset();
    }

    // Closes the store and opens its file again, as a new run of the game does.
    void Reopen() {
        // The old store is closed before the new one is made. Assignment alone would build the new
        // store first and have two open on the same folder for a moment.
        store.reset();
        store = std::make_unique<Engine::PersistentStore>(folder.Path());
        // MissedQuestionHistory's functions take no store and use the current one, so each newly
        // opened store has to be made current.
        store->MakeCurrent();
    }

    // Collects error lines only. It adds to errors without emptying it, so a test that counts
    // lines per case clears the list itself.
    void CaptureLog() {
        Engine::Log::SetSink([this](Engine::Log::Level level, std::string_view line) {
            if (level == Engine::Log::Level::Error) {
                errors.emplace_back(line);
            }
        });
    }

    TemporaryDirectory folder;
    std::unique_ptr<Engine::PersistentStore> store;
    std::vector<std::string> errors;
};

TEST_F(MissedQuestionHistoryTest, GamesAreNumberedAndSurviveARestart) {
    EXPECT_TRUE(MissedQuestionHistory::Load().empty());
    MissedQuestionHistory::AddGame(std::vector{Missed(1), Missed(2, true)});
    // A game without misses takes no number: the game after it is number 2, not 3.
    MissedQuestionHistory::AddGame({});
    MissedQuestionHistory::AddGame(std::vector{Missed(3)});
    Reopen();
    const std::vector<Entry> expected = {{1, Missed(1)}, {1, Missed(2, true)}, {2, Missed(3)}};
    const std::vector<Entry> loaded = MissedQuestionHistory::Load();
    ASSERT_EQ(loaded.size(), expected.size()) << store->GetString(MissedQuestionHistory::StoreKey, "(none)");
    EXPECT_EQ(loaded, expected);
    // A timed-out question comes back with no chosen answer at all, which differs from an empty
    // text.
    EXPECT_FALSE(loaded[1].question.chosenAnswer.has_value());
}

TEST_F(MissedQuestionHistoryTest, OnlyTheNewestMaxKeptQuestionsAreKept) {
    // 20 games of three misses: 60 questions, of which the oldest ten go.
    for (int game = 0; game < 20; ++game) {
        // Round g stores Missed(3g) to Missed(3g + 2), so the 20 rounds give Missed(0) to
        // Missed(59). With the oldest ten gone, Missed(10) is first. It comes from round 3, which
        // held 9, 10 and 11 and is numbered 4 because games count from 1. The cut may therefore
        // fall inside a game.
        MissedQuestionHistory::AddGame(std::vector{Missed(game * 3), Missed(game * 3 + 1), Missed(game * 3 + 2)});
    }
    Reopen();
    const std::vector<Entry> kept = MissedQuestionHistory::Load();
    ASSERT_EQ(kept.size(), MissedQuestionHistory::MaxKept);
    EXPECT_EQ(kept.front().question, Missed(10));
    EXPECT_EQ(kept.front().game, 4u);
    EXPECT_EQ(kept.back().question, Missed(59));
    EXPECT_EQ(kept.back().game, 20u);
    // 16 KiB over 50 questions leaves about 327 bytes for each. Longer field names or texts eat
    // into that.
    EXPECT_LT(store->ValueSize(MissedQuestionHistory::StoreKey).value_or(0), 16u * 1024);

    // A longer list (from a later version that kept more) reads as its newest MaxKept.
    std::vector<Entry> many;
    for (int i = 0; i < 70; ++i) {
        many.push_back({static_cast<std::uint32_t>(i + 1), Missed(i)});
    }
    // Goes through the text form directly, without the store. Of 70 entries the first 20 drop out,
    // so many[20] leads.
    const std::vector<Entry> read = MissedQuestionHistory::FromText(MissedQuestionHistory::ToText(many));
    ASSERT_EQ(read.size(), MissedQuestionHistory::MaxKept);
    EXPECT_EQ(read.front(), many[20]);
}

// A mode's kept questions, for its review after a restart: only that mode's, each question once
// as it was missed last, in the order of those last misses.
TEST_F(MissedQuestionHistoryTest, AModesKeptQuestionsAreItsOwnEachOnceAsMissedLast) {
    MissedQuestion currency = Missed(5);
    currency.gameMode = "currency";
    // The same question as Missed(1), this time without an answer, so the two misses can be told
    // apart.
    MissedQuestion timedOutAgain = Missed(1, true);
    MissedQuestionHistory::AddGame(std::vector{Missed(1), Missed(2), currency});
    MissedQuestionHistory::AddGame(std::vector{Missed(3), timedOutAgain});
    Reopen();
    struct Case {
        const char* mode;
        std::vector<MissedQuestion> expected;
    };
    // Flags were missed in the order 1, 2, 3, 1. Question 1 keeps only its last miss, so it moves
    // from the front to the end in its timed-out form. A mode without misses gives an empty list.
    const Case cases[] = {
        {"flags", {Missed(2), Missed(3), timedOutAgain}},
        {"currency", {currency}},
        {"people", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MissedQuestionHistory::KeptFor(c.mode), c.expected) << c.mode;
    }
}

TEST_F(MissedQuestionHistoryTest, ADamagedEntryIsKeptAsideWithAClearErrorAndNothingElseIsLost) {
    // A valid text, from which two of the cases below are made by changing a single field.
    const std::string good = MissedQuestionHistory::ToText(std::vector<Entry>{{1, Missed(1)}});
    struct Case {
        const char* what;
        std::string text;
        const char* reason;
    };
    // Each case pairs a text with a piece of the error it must cause. The replaced lengths match
    // the searched pieces: 8 characters for "game":1 with its quotes and 6 for "mode" with its
    // quotes. If ToText wrote them otherwise, find would fail and replace would throw. The last
    // text is one character over the limit and must be refused for its size, not as bad JSON.
    const std::vector<Case> cases = {
        {"not JSON", "{\"version\": 1, \"missed\": [", "not JSON"},
        {"another version", "{\"version\": 2, \"missed\": []}", "of another version than 1"},
        {"no list", "{\"version\": 1}", "a missed question has no \"missed\""},
        {"a field of the wrong type", std::string(good).replace(good.find("\"game\":1"), 8, "\"game\":\"one\""), "\"game\" is not a whole number"},
        {"a field missing", std::string(good).replace(good.find("\"mode\""), 6, "\"mood\""), "a missed question has no \"mode\""},
        {"too long", std::string(MissedQuestionHistory::MaxTextSize + 1, ' '), "more than"},
    };
    for (const Case& c : cases) {
        // Clears the copy kept for the case before, so each case must find exactly one.
        store->DeleteAll();
        errors.clear();
        store->SetString("GameSaveData", "the save record");
        store->SetString(MissedQuestionHistory::StoreKey, c.text);
        CaptureLog();
        EXPECT_TRUE(MissedQuestionHistory::Load().empty()) << c.what;
        // The capture ends here, so errors holds what Load reported and nothing from the AddGame
        // further down.
        Engine::Log::SetSink({});

        const std::vector<std::string> copies = MissedQuestionHistory::DamagedCopyKeys();
        ASSERT_EQ(copies.size(), 1u) << c.what;
        EXPECT_EQ(store->GetString(copies[0]), c.text) << c.what;
        ASSERT_EQ(errors.size(), 1u) << c.what;
        EXPECT_NE(errors[0].find("\"MissedQuestions\" cannot be read"), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(c.reason), std::string::npos) << errors[0];
        // The message has to name the key of the copy, so that the text can be found again from
        // the log.
        EXPECT_NE(errors[0].find("copied to \"" + copies[0] + "\""), std::string::npos) << errors[0];
        EXPECT_EQ(store->GetString("GameSaveData"), "the save record") << c.what;

        // The next game starts a new list; the copy stays.
        MissedQuestionHistory::AddGame(std::vector{Missed(7)});
        // Numbering starts again at 1, since the damaged list gives no last number to go on from.
        EXPECT_EQ(MissedQuestionHistory::Load(), (std::vector<Entry>{{1, Missed(7)}})) << c.what;
        EXPECT_EQ(store->GetString(copies[0]), c.text) << c.what;
    }
}

TEST_F(MissedQuestionHistoryTest, OnlyTheNewestDamagedCopiesAreKept) {
    // Two texts more than are kept, each loaded and so copied before the next one overwrites the
    // entry.
    for (std::size_t i = 0; i < MissedQuestionHistory::DamagedCopiesKept + 2; ++i) {
        store->SetString(MissedQuestionHistory::StoreKey, "damaged " + std::to_string(i));
        CaptureLog();
        MissedQuestionHistory::Load();
    }
    const std::vector<std::string> copies = MissedQuestionHistory::DamagedCopyKeys();
    ASSERT_EQ(copies.size(), MissedQuestionHistory::DamagedCopiesKept);
    // The newest copy is last in the list of keys. Counting from 0, its text ends in
    // DamagedCopiesKept + 1.
    EXPECT_EQ(store->GetString(copies.back()), "damaged " + std::to_string(MissedQuestionHistory::DamagedCopiesKept + 1));
    // After copying, the damaged text is gone from its own key, so a second Load would not report
    // it again.
    EXPECT_FALSE(store->HasKey(MissedQuestionHistory::StoreKey));
}

} // namespace
