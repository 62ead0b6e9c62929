// The game's save record: its defaults and resets, its stored entries, records of other versions,
// and damaged saves, through the primary player's save data over a real store file.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/serialization/Base64.h"
#include "engine/serialization/DateTime.h"
#include "framework/players/Player.h"
#include "framework/players/PlayerSaveData.h"
#include "framework/players/SaveGameEntries.h"
#include "framework/util/BytePacking.h"
#include "game/services/SavedGameModeGUIDs.h"
#include "game/services/ZemloSaveGame.h"
#include "tests/framework/players/PlayersTestFixture.h"
#include "tests/support/PeakMemory.h"

namespace {

using Engine::Serialization::DateTime;
using Engine::Serialization::DateTimeKind;
using Korvo::Language::Language;
using Korvo::Players::PlatformAccountId;
using Korvo::Players::Player;
using Korvo::Players::PlayerSaveData;
using Table = ZemloSaveGame::GameModeSavedDataTable;
namespace Base64 = Engine::Serialization::Base64;

// The key under which the primary player's record is stored. Tests write to it directly when they
// need bytes that the game itself would not write.
constexpr std::string_view SaveKey = "GameSaveData";

// Copied into a vector so that it compares directly with the table's Keys(), order included.
std::vector<std::string> AllModes() { return {SavedGameModeGUIDs.begin(), SavedGameModeGUIDs.end()}; }

// The record as an older version wrote it: before "sfxVolume", the consent choices and the
// vibration flags existed, and before the globe and people modes.
struct OlderSaveGame {
    static constexpr std::string_view TypeName = "ZemloSaveGame";
    PlatformAccountId platformAccountId;
    DateTime creationTime;
    std::shared_ptr<Table> gameModeSavedData;
    std::uint32_t numOfSessionsPlayed = 0;
    bool isMusicMuted = false;

    // Lists the entries as stored name and value, in stored order. Self is deduced, so one
    // function serves both a const record being packed and a mutable one. The names have to match
    // ZemloSaveGame's for the values to be found.
    template <class Visitor, class Self>
    static void Describe(Visitor& visitor, Self& value) {
        visitor("platformAccountId", value.platformAccountId);
        visitor("creationTime", value.creationTime);
        visitor("gameModeSavedData", value.gameModeSavedData);
        visitor("numOfSessionsPlayed", value.numOfSessionsPlayed);
        visitor("isMusicMuted", value.isMusicMuted);
    }
};

// The record as a newer version might write it: entries this version does not know among
// the ones it does.
struct NewerSaveGame {
    static constexpr std::string_view TypeName = "ZemloSaveGame";
    PlatformAccountId platformAccountId;
    DateTime creationTime;
    std::string favouriteMode;
    std::uint32_t numOfSessionsPlayed = 0;
    double bestAnswerSeconds = 0.0;
    // An unknown entry of a type that this version does know. It stands before dailyScore, so
    // skipping it must leave the reader at the right place for the next entry.
    PlatformAccountId friendAccount;
    std::int32_t dailyScore = 0;
    std::int32_t streakDays = 0;

    template <class Visitor, class Self>
    static void Describe(Visitor& visitor, Self& value) {
        visitor("platformAccountId", value.platformAccountId);
        visitor("creationTime", value.creationTime);
        visitor("favouriteMode", value.favouriteMode);
        visitor("numOfSessionsPlayed", value.numOfSessionsPlayed);
        visitor("bestAnswerSeconds", value.bestAnswerSeconds);
        visitor("friendAccount", value.friendAccount);
        visitor("dailyScore", value.dailyScore);
        visitor("streakDays", value.streakDays);
    }
};

// A record with every field away from its default.
ZemloSaveGame FilledRecord(const PlatformAccountId& account) {
    ZemloSaveGame record(account);
    // The three numbers are games played, high score and lifetime score. The constructor has
    // already made an entry for every mode, so Set replaces two of them and the rest stay zero.
    record.gameModeSavedData->Set("flags", GameModeSavedData{3, 120, 900});
    record.gameModeSavedData->Set("regionsuk", GameModeSavedData{1, 15, 15});
    record.numOfSessionsPlayed = 12;
    record.numOfSessionsPlayedWhenReviewWasRequested = 7;
    record.sfxVolume = 0.25f;
    record.musicVolume = 0.5f;
    record.isSFXMuted = true;
    record.isMusicMuted = true;
    record.userAge = ZemloSaveGame::UserAge::SixteenOrAbove;
    record.dataCollectionChoice = ZemloSaveGame::DataCollectionChoice::ConsentGiven;
    record.personalisedAdsChoice = ZemloSaveGame::DataCollectionChoice::ConsentNotGiven;
    // Both vibration flags are true although they sound like opposites. They are separate entries,
    // and each has to differ from its default to show that it was read.
    record.isVibrationEnabled = true;
    record.isVibrationDisabled = true;
    record.languageOverride = Language::Japanese;
    record.dateOfLastDailyScoreWrite = DateTime{638'000'000'000'000'000, DateTimeKind::Local};
    record.dailyScore = 345;
    return record;
}

// `loaded` holds every value of `record`, a FilledRecord.
void ExpectFilledRecord(const ZemloSaveGame& loaded, const ZemloSaveGame& record) {
    EXPECT_EQ(loaded.platformAccountId, record.platformAccountId);
    EXPECT_EQ(loaded.creationTime, record.creationTime);
    ASSERT_NE(loaded.gameModeSavedData, nullptr);
    // Keys and values are compared as sequences, so the order of the stored table has to survive
    // as well.
    EXPECT_EQ(loaded.gameModeSavedData->Keys(), record.gameModeSavedData->Keys());
    EXPECT_EQ(loaded.gameModeSavedData->Values(), record.gameModeSavedData->Values());
    // Equal sequences do not show that the hash chains came back intact. A lookup by key has to go
    // through them.
    EXPECT_EQ((*loaded.gameModeSavedData)["flags"], (GameModeSavedData{3, 120, 900})) << "lookups work on the stored table";
    EXPECT_EQ(loaded.numOfSessionsPlayed, 12u);
    EXPECT_EQ(loaded.numOfSessionsPlayedWhenReviewWasRequested, 7u);
    EXPECT_EQ(loaded.sfxVolume, 0.25f);
    EXPECT_EQ(loaded.musicVolume, 0.5f);
    EXPECT_TRUE(loaded.isSFXMuted);
    EXPECT_TRUE(loaded.isMusicMuted);
    EXPECT_EQ(loaded.userAge, ZemloSaveGame::UserAge::SixteenOrAbove);
    EXPECT_EQ(loaded.dataCollectionChoice, ZemloSaveGame::DataCollectionChoice::ConsentGiven);
    EXPECT_EQ(loaded.personalisedAdsChoice, ZemloSaveGame::DataCollectionChoice::ConsentNotGiven);
    EXPECT_TRUE(loaded.isVibrationEnabled);
    EXPECT_TRUE(loaded.isVibrationDisabled);
    EXPECT_EQ(loaded.languageOverride, Language::Japanese);
    EXPECT_EQ(loaded.dateOfLastDailyScoreWrite, record.dateOfLastDailyScoreWrite);
    EXPECT_EQ(loaded.dailyScore, 345);
}

// What a newer version might add: an enumeration and classes this version does not know.
enum class Theme : std::int32_t { Light = 0, Dark = 1 };
// Gives the enumeration the type name that is stored with its values. The parameter is unnamed
// because only its type matters, to pick this overload.
constexpr std::string_view DescribeEnum(Theme) { return "ZemloSaveGame+Theme"; }

// A class holding an enumeration that is itself new, so skipping it means passing over one unknown
// type inside another.
struct Friend {
    static constexpr std::string_view TypeName = "ZemloSaveGame+Friend";
    std::string name;
    std::uint32_t highScore = 0;
    Theme theme = Theme::Light;

    template <class Visitor, class Self>
    static void Describe(Visitor& visitor, Self& value) {
        visitor("name", value.name);
        visitor("highScore", value.highScore);
        visitor("theme", value.theme);
    }
};

// Every entry of this version's record, then the newer version's own.
struct GrownSaveGame {
    static constexpr std::string_view TypeName = "ZemloSaveGame";
    // The whole current record is held as a member, so fields added to ZemloSaveGame are covered
    // here without a change.
    ZemloSaveGame known;
    Theme theme = Theme::Dark;
    // May be null, which is a case of its own: the entry is then present but holds no object.
    std::shared_ptr<Friend> bestFriend;
    std::vector<Friend> friends;

    template <class Visitor, class Self>
    static void Describe(Visitor& visitor, Self& value) {
        // Runs the game's own Describe with the same visitor, so its entries come out at the top
        // level and not as a nested object. The new entries follow them.
        ZemloSaveGame::Describe(visitor, value.known);
        visitor("theme", value.theme);
        visitor("bestFriend", value.bestFriend);
        visitor("friends", value.friends);
    }
};

// One mode's statistics as a newer version might store them (two more fields, one of a new
// enumeration) and as an older one might have (no lifetime score yet).
struct GrownModeData {
    static constexpr std::string_view TypeName = "ZemloSaveGame+GameModeSavedData";
    std::uint32_t numOfGamesPlayed = 0;
    // Put between two known fields on purpose. A reader going by position would take it for the
    // high score.
    std::uint32_t bestStreak = 0;
    std::uint32_t highScore = 0;
    std::uint32_t lifetimeScore = 0;
    Theme theme = Theme::Dark;

    template <class Visitor, class Self>
    static void Describe(Visitor& visitor, Self& value) {
        visitor("numOfGamesPlayed", value.numOfGamesPlayed);
        visitor("bestStreak", value.bestStreak);
        visitor("highScore", value.highScore);
        visitor("lifetimeScore", value.lifetimeScore);
        visitor("theme", value.theme);
    }
};

// Has no lifetimeScore, and highScore follows directly after numOfGamesPlayed. The reader has to
// fill the missing field with zero.
struct OlderModeData {
    static constexpr std::string_view TypeName = "ZemloSaveGame+GameModeSavedData";
    std::uint32_t numOfGamesPlayed = 0;
    std::uint32_t highScore = 0;

    template <class Visitor, class Self>
    static void Describe(Visitor& visitor, Self& value) {
        visitor("numOfGamesPlayed", value.numOfGamesPlayed);
        visitor("highScore", value.highScore);
    }
};

// A record whose statistics are stored as `ModeData`.
template <class ModeData>
struct RecordWithModeData {
    static constexpr std::string_view TypeName = "ZemloSaveGame";
    PlatformAccountId platformAccountId;
    DateTime creationTime;
    // The same dictionary as the game's table with another value type, so the keys are stored
    // alike and only the statistics differ.
    std::shared_ptr<SerializableDictionary<std::string, ModeData>> gameModeSavedData;
    std::uint32_t numOfSessionsPlayed = 0;

    template <class Visitor, class Self>
    static void Describe(Visitor& visitor, Self& value) {
        visitor("platformAccountId", value.platformAccountId);
        visitor("creationTime", value.creationTime);
        visitor("gameModeSavedData", value.gameModeSavedData);
        visitor("numOfSessionsPlayed", value.numOfSessionsPlayed);
    }
};

// A record whose "userAge" entry holds an enumeration this version does not know.
struct MistypedAgeSaveGame {
    // Three entries are enough, because entries that are absent read as defaults. Only the type of
    // userAge is wrong here.
    static constexpr std::string_view TypeName = "ZemloSaveGame";
    PlatformAccountId platformAccountId;
    DateTime creationTime;
    Theme userAge = Theme::Dark;

    template <class Visitor, class Self>
    static void Describe(Visitor& visitor, Self& value) {
        visitor("platformAccountId", value.platformAccountId);
        visitor("creationTime", value.creationTime);
        visitor("userAge", value.userAge);
    }
};

// Adds one player and works through that player's save data. Tests write either through
// WriteToDisk, as the game does, or with StorePacked straight into the store, and read back with
// Load. The player keeps its saveGame pointer between steps, so tests set it to null before
// loading again.
class ZemloSaveGameTest : public PlayersTests::PlayersFixture {
protected:
    ZemloSaveGameTest() : player(StartPlayers().AddNewPlayer()) {}

    // The record the primary player's save data loads, as the callback receives it.
    std::shared_ptr<ZemloSaveGame> Load() {
        std::shared_ptr<ZemloSaveGame> received;
        // A null record is a valid outcome, so this flag tells a refused load from a callback that
        // did not come. The callback must run before LoadFromDisk returns: it writes to locals of
        // this function, and they are checked at once.
        bool called = false;
        player->saveData->LoadFromDisk<ZemloSaveGame>([&](Player&, std::shared_ptr<ZemloSaveGame> record) {
            called = true;
            received = std::move(record);
        });
        EXPECT_TRUE(called);
        return received;
    }

    // What the game does when the load yields none.
    void WriteFreshRecord() {
        auto fresh = std::make_shared<ZemloSaveGame>(player->platformAccountId);
        // The record is set on the save data first, because WriteToDisk is not handed a record.
        // Reset also empties the mode table and no Validate follows, so what is stored has no mode
        // entries.
        player->saveData->saveGame = fresh;
        fresh->Reset();
        player->saveData->WriteToDisk(nullptr);
    }

    template <class T>
    void StorePacked(const T& record) {
        // Packs any described struct and stores it as Base64, the form in which Load expects the
        // entry. It goes past the player's save data, which therefore still holds whatever record
        // it had.
        Store().SetString(SaveKey, Base64::Encode(Korvo::BytePacking::Pack(record)));
    }

    std::shared_ptr<Player> player;
};

TEST_F(ZemloSaveGameTest, ARecordForAnAccountHoldsAZeroedEntryForEveryModeAndTheDefaults) {
    const ZemloSaveGame record("ada");

    ASSERT_NE(record.gameModeSavedData, nullptr);
    // The order matters as well as the set: the keys must stand as SavedGameModeGUIDs lists them.
    EXPECT_EQ(record.gameModeSavedData->Keys(), AllModes()) << "added in the modes' order";
    for (const GameModeSavedData& data : record.gameModeSavedData->Values()) {
        EXPECT_EQ(data, GameModeSavedData{});
    }
    EXPECT_EQ(record.platformAccountId, PlatformAccountId("ada"));
    EXPECT_EQ(record.sfxVolume, 1.0f);
    EXPECT_EQ(record.musicVolume, 1.0f);
    EXPECT_FALSE(record.isVibrationEnabled);
    EXPECT_EQ(record.dateOfLastDailyScoreWrite, DateTime{}) << "the earliest date";
    // Without an account there is no table. A loaded record whose bytes lack the table therefore
    // has a null pointer, and code has to call Validate before using it.
    EXPECT_EQ(ZemloSaveGame().gameModeSavedData, nullptr) << "the serialiser's constructor makes no table";
}

TEST_F(ZemloSaveGameTest, TheRecordIsStoredAsTheBaseEntriesThenItsOwnInDeclarationOrder) {
    const ZemloSaveGame record("ada");
    const std::vector<std::uint8_t> bytes = record.Pack();
    // Reads the entry names out of the packed bytes, so the test pins the stored form itself.
    // Renaming or moving a field shows up here even when a round trip would still work.
    EXPECT_EQ(Korvo::Players::SaveGameEntries::Read<ZemloSaveGame>(bytes).Names(),
              (std::vector<std::string>{"platformAccountId", "creationTime", "gameModeSavedData", "numOfSessionsPlayed",
                                        "numOfSessionsPlayedWhenReviewWasRequested", "sfxVolume", "musicVolume",
                                        "isSFXMuted", "isMusicMuted", "userAge", "dataCollectionChoice",
                                        "personalisedAdsChoice", "isVibrationEnabled", "isVibrationDisabled",
                                        "languageOverride", "dateOfLastDailyScoreWrite", "dailyScore"}));
    // Built from both iterators, so zero bytes inside the record do not cut the text short and
    // find can search all of it.
    const std::string text(bytes.begin(), bytes.end());
    // These type names are part of the stored form. A changed name would still round-trip within
    // one version but would no longer match saves already written.
    for (const char* typeName : {"ZemloSaveGame+GameModeSavedData", "ZemloSaveGame+UserAge",
                                 "ZemloSaveGame+DataCollectionChoice", "Korvo.Language.Language",
                                 "Korvo.Players.PlatformAccountId", "SerializableDictionary`2"}) {
        EXPECT_NE(text.find(typeName), std::string::npos) << typeName;
    }
}

TEST_F(ZemloSaveGameTest, AWrittenRecordLoadsBackFieldForField) {
    auto record = std::make_shared<ZemloSaveGame>(FilledRecord(player->platformAccountId));
    player->saveData->saveGame = record;
    player->saveData->WriteToDisk(nullptr);

    // Opens the store anew and drops the record in memory, so the values can only come from what
    // was written.
    OpenStore();
    player->saveData->saveGame = nullptr;
    const std::shared_ptr<ZemloSaveGame> loaded = Load();

    ASSERT_NE(loaded, nullptr);
    ExpectFilledRecord(*loaded, *record);
}

TEST_F(ZemloSaveGameTest, ResetEmptiesTheTableUntilTheNextValidateAndRestoresTheDefaults) {
    ZemloSaveGame record("ada");
    // Kept for two checks: Reset must leave the creation time alone, and the date it writes must
    // not lie before it.
    const DateTime created = record.creationTime;
    record.gameModeSavedData->Set("flags", GameModeSavedData{3, 120, 900});
    record.numOfSessionsPlayed = 4;
    record.numOfSessionsPlayedWhenReviewWasRequested = 2;
    record.sfxVolume = 0.0f;
    record.musicVolume = 0.0f;
    record.isSFXMuted = true;
    record.isMusicMuted = true;
    record.userAge = ZemloSaveGame::UserAge::UnderSixteen;
    record.dataCollectionChoice = ZemloSaveGame::DataCollectionChoice::ConsentNotGiven;
    record.personalisedAdsChoice = ZemloSaveGame::DataCollectionChoice::ConsentGiven;
    record.isVibrationDisabled = true;
    record.languageOverride = Language::German;
    record.dailyScore = 99;

    record.Reset();

    // The table is emptied but still there, so it can be counted. Looking up a mode has to wait
    // until Validate.
    EXPECT_EQ(record.gameModeSavedData->Count(), 0);
    EXPECT_EQ(record.numOfSessionsPlayed, 0u);
    EXPECT_EQ(record.numOfSessionsPlayedWhenReviewWasRequested, 0u);
    EXPECT_EQ(record.sfxVolume, 1.0f);
    EXPECT_EQ(record.musicVolume, 1.0f);
    EXPECT_FALSE(record.isSFXMuted);
    EXPECT_FALSE(record.isMusicMuted);
    EXPECT_EQ(record.userAge, ZemloSaveGame::UserAge::Unknown);
    EXPECT_EQ(record.dataCollectionChoice, ZemloSaveGame::DataCollectionChoice::Unknown);
    EXPECT_EQ(record.personalisedAdsChoice, ZemloSaveGame::DataCollectionChoice::Unknown);
    // Reset turns this flag on, while a newly constructed record has it off. The two ways to a
    // default record differ here.
    EXPECT_TRUE(record.isVibrationEnabled);
    EXPECT_FALSE(record.isVibrationDisabled);
    EXPECT_EQ(record.languageOverride, Language::None);
    EXPECT_EQ(record.dateOfLastDailyScoreWrite.kind, DateTimeKind::Local);
    // The constructor leaves this date at the earliest one, so being no earlier than the creation
    // time shows that Reset wrote the current time.
    EXPECT_GE(record.dateOfLastDailyScoreWrite.ticks, created.ticks) << "now";
    EXPECT_EQ(record.dailyScore, 0);
    // The account and the creation time say whose record it is and since when, and Reset keeps
    // both.
    EXPECT_EQ(record.platformAccountId, PlatformAccountId("ada"));
    EXPECT_EQ(record.creationTime, created);

    // Validate adds the missing modes in their usual order with zeroed statistics. The old score
    // for flags, 900 in total, must not come back.
    record.Validate();
    EXPECT_EQ(record.gameModeSavedData->Keys(), AllModes());
    EXPECT_EQ((*record.gameModeSavedData)["flags"], GameModeSavedData{}) << "entries come back zeroed";
}

TEST_F(ZemloSaveGameTest, ResettingHighScoresKeepsGamesPlayedAndTheDailyScore) {
    ZemloSaveGame record("ada");
    record.gameModeSavedData->Set("flags", GameModeSavedData{3, 120, 900});
    record.gameModeSavedData->Set("people", GameModeSavedData{8, 40, 200});
    record.dailyScore = 77;

    record.ResetGameModeHighScores();

    // Of the three numbers only the first, games played, is kept. The high score and the lifetime
    // score both go to zero.
    EXPECT_EQ((*record.gameModeSavedData)["flags"], (GameModeSavedData{3, 0, 0}));
    EXPECT_EQ((*record.gameModeSavedData)["people"], (GameModeSavedData{8, 0, 0}));
    // Entries are zeroed in place and not removed, so all 16 modes remain, unlike after Reset.
    EXPECT_EQ(record.gameModeSavedData->Count(), 16);
    EXPECT_EQ(record.dailyScore, 77);
}

TEST_F(ZemloSaveGameTest, AnOlderRecordLoadsWithDefaultsAndGainsZeroedEntriesForNewModesOnValidate) {
    // The values follow the struct's order: account, creation time, table, 5 sessions and music
    // muted. The table starts empty and is filled next.
    OlderSaveGame older{"ada", DateTime{42, DateTimeKind::Local}, std::make_shared<Table>(), 5, true};
    for (const std::string& mode : AllModes()) {
        if (mode != "globe" && mode != "people") {
            // The lifetime score is the length of the mode's name, which makes entries differ: 18
            // for "regionsswitzerland" and 5 for "flags". A value that ended up under the wrong
            // mode would show.
            older.gameModeSavedData->Add(mode, GameModeSavedData{2, 50, static_cast<std::uint32_t>(mode.size())});
        }
    }
    StorePacked(older);

    const std::shared_ptr<ZemloSaveGame> loaded = Load();

    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->creationTime, older.creationTime);
    EXPECT_EQ(loaded->numOfSessionsPlayed, 5u);
    EXPECT_TRUE(loaded->isMusicMuted);
    EXPECT_EQ(loaded->sfxVolume, 1.0f) << "a missing volume reads as full";
    EXPECT_EQ(loaded->musicVolume, 1.0f);
    // The stored flag is the one for "disabled", so a record without it reads as false, which
    // leaves vibration on.
    EXPECT_FALSE(loaded->isVibrationDisabled) << "a missing flag reads as vibration on";
    EXPECT_EQ(loaded->dataCollectionChoice, ZemloSaveGame::DataCollectionChoice::Unknown);
    // 16 modes less globe and people. The gap stays until Validate, so code that uses a loaded
    // record cannot count on every mode being there.
    EXPECT_EQ(loaded->gameModeSavedData->Count(), 14) << "loading does not validate";

    loaded->Validate();

    EXPECT_EQ(loaded->gameModeSavedData->Count(), 16);
    // The two new modes come in as zeros, while the 14 that were stored keep their numbers.
    EXPECT_EQ((*loaded->gameModeSavedData)["globe"], GameModeSavedData{});
    EXPECT_EQ((*loaded->gameModeSavedData)["people"], GameModeSavedData{});
    EXPECT_EQ((*loaded->gameModeSavedData)["regionsswitzerland"], (GameModeSavedData{2, 50, 18})) << "others untouched";
    EXPECT_EQ((*loaded->gameModeSavedData)["flags"], (GameModeSavedData{2, 50, 5}));
}

TEST_F(ZemloSaveGameTest, ANewerRecordLoadsWhatThisVersionKnowsAndSkipsTheRest) {
    // In the struct's order: favourite mode "flags", 9 sessions, 1.5 seconds, friend "grace",
    // daily score 250 and a streak of 4. The 9 and the 250 each stand behind unknown entries.
    StorePacked(NewerSaveGame{"ada", DateTime{42, DateTimeKind::Local}, "flags", 9, 1.5, "grace", 250, 4});

    const std::shared_ptr<ZemloSaveGame> loaded = Load();

    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->platformAccountId, PlatformAccountId("ada"));
    EXPECT_EQ(loaded->numOfSessionsPlayed, 9u);
    EXPECT_EQ(loaded->dailyScore, 250);
    EXPECT_EQ(loaded->gameModeSavedData, nullptr) << "not stored, so none until Validate";
    // Unknown entries do not count as damage, so no copy is set aside.
    EXPECT_TRUE(PlayerSaveData::DamagedSaveKeys().empty());
}

TEST_F(ZemloSaveGameTest, ANewerRecordWithEntriesOfUnknownEnumsAndClassesLoadsEveryKnownValue) {
    const ZemloSaveGame filled = FilledRecord("ada");
    struct Case {
        const char* what;
        GrownSaveGame record;
    };
    // Each case adds one kind of unknown content: an enumeration with a null class entry, then an
    // object, then an array of two objects. All the known entries come before them and must load
    // in full.
    for (Case c : {
             Case{"a new enumeration", GrownSaveGame{filled, Theme::Dark, nullptr, {}}},
             Case{"a new class", GrownSaveGame{filled, Theme::Light, std::make_shared<Friend>(Friend{"grace", 900, Theme::Dark}), {}}},
             Case{"an array of a new class", GrownSaveGame{filled, Theme::Dark, nullptr, {Friend{"lin", 4, Theme::Dark}, Friend{"sam", 5, Theme::Light}}}},
         }) {
        // Starts each case with an empty store, so a damaged copy found afterwards would belong to
        // this case.
        Store().DeleteAll();
        StorePacked(c.record);
        // Drops the record from the case before, so the one checked has to come from the store.
        player->saveData->saveGame = nullptr;

        const std::shared_ptr<ZemloSaveGame> loaded = Load();

        ASSERT_NE(loaded, nullptr) << c.what;
        ExpectFilledRecord(*loaded, filled);
        EXPECT_TRUE(PlayerSaveData::DamagedSaveKeys().empty()) << c.what;
    }
}

TEST_F(ZemloSaveGameTest, StatisticsOfNewerAndOlderVersionsLoadByFieldName) {
    RecordWithModeData<GrownModeData> grown{"ada", DateTime{42, DateTimeKind::Local},
                                            std::make_shared<SerializableDictionary<std::string, GrownModeData>>(), 6};
    // The fields are games played, best streak, high score, lifetime score and theme. {3, 9, 120,
    // 900} must read as {3, 120, 900}. Reading by position would give {3, 9, 120}.
    grown.gameModeSavedData->Add("flags", GrownModeData{3, 9, 120, 900, Theme::Light});
    grown.gameModeSavedData->Add("people", GrownModeData{1, 2, 30, 30, Theme::Dark});
    RecordWithModeData<OlderModeData> older{"ada", DateTime{42, DateTimeKind::Local},
                                            std::make_shared<SerializableDictionary<std::string, OlderModeData>>(), 6};
    // Games played and high score only, so {3, 120} must read as {3, 120, 0}.
    older.gameModeSavedData->Add("flags", OlderModeData{3, 120});
    older.gameModeSavedData->Add("people", OlderModeData{1, 30});
    struct Case {
        const char* what;
        std::string text;
        // The expected statistics in this version's own type, without the fields it does not know.
        GameModeSavedData flags;
        GameModeSavedData people;
    };
    for (const Case& c : {
             Case{"newer", Base64::Encode(Korvo::BytePacking::Pack(grown)), {3, 120, 900}, {1, 30, 30}},
             Case{"older", Base64::Encode(Korvo::BytePacking::Pack(older)), {3, 120, 0}, {1, 30, 0}},
         }) {
        // Both texts are packed beforehand, since the two records have different types and could
        // not share one case field.
        Store().SetString(SaveKey, c.text);
        player->saveData->saveGame = nullptr;

        const std::shared_ptr<ZemloSaveGame> loaded = Load();

        ASSERT_NE(loaded, nullptr) << c.what;
        ASSERT_NE(loaded->gameModeSavedData, nullptr) << c.what;
        EXPECT_EQ((*loaded->gameModeSavedData)["flags"], c.flags) << c.what;
        EXPECT_EQ((*loaded->gameModeSavedData)["people"], c.people) << c.what;
        // This entry follows the table in the bytes, so a right value shows that the reader ended
        // the table at the proper place.
        EXPECT_EQ(loaded->numOfSessionsPlayed, 6u) << c.what;
    }
}

TEST_F(ZemloSaveGameTest, AKnownEntryHoldingAnUnknownTypeStillRefusesTheRecord) {
    // Unlike an unknown entry, this one cannot be skipped. The name userAge is known but its type
    // is not, so the whole record is refused and one copy is kept.
    StorePacked(MistypedAgeSaveGame{"ada", DateTime{42, DateTimeKind::Local}, Theme::Dark});

    EXPECT_EQ(Load(), nullptr);
    EXPECT_EQ(PlayerSaveData::DamagedSaveKeys().size(), 1u);
}

TEST_F(ZemloSaveGameTest, StoredValuesOutOfRangeReadAsUnset) {
    using UserAge = ZemloSaveGame::UserAge;
    using Choice = ZemloSaveGame::DataCollectionChoice;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    // The first four fields are what is stored, the last four what must be read back.
    struct Case {
        UserAge age;
        Choice choice;
        Language language;
        float volume;
        UserAge readAge;
        Choice readChoice;
        Language readLanguage;
        float readVolume;
    };
    // The first three cases hold enumeration values outside their range, where NumOfLanguages
    // counts as outside too. Such values read as Unknown or None, while valid ones beside them, as
    // in the third case, are kept. Volumes are held to 0 to 1: -0.5 and minus infinity read as 0,
    // and 2.5 reads as 1. NaN has no nearest bound and reads as the default 1.
    for (const Case& c : {
             Case{static_cast<UserAge>(7), static_cast<Choice>(3), static_cast<Language>(999), nan,
                  UserAge::Unknown, Choice::Unknown, Language::None, 1.0f},
             Case{static_cast<UserAge>(-1), static_cast<Choice>(-2), static_cast<Language>(-3), -0.5f,
                  UserAge::Unknown, Choice::Unknown, Language::None, 0.0f},
             Case{UserAge::SixteenOrAbove, Choice::ConsentNotGiven, Language::NumOfLanguages, 2.5f,
                  UserAge::SixteenOrAbove, Choice::ConsentNotGiven, Language::None, 1.0f},
             Case{UserAge::UnderSixteen, Choice::ConsentGiven, Language::Filipino, -infinity,
                  UserAge::UnderSixteen, Choice::ConsentGiven, Language::Filipino, 0.0f},
             Case{UserAge::Unknown, Choice::Unknown, Language::EnglishGB, 0.3f,
                  UserAge::Unknown, Choice::Unknown, Language::EnglishGB, 0.3f},
         }) {
        // The values are set on a real record and packed as they are, so the limits have to be
        // applied on reading.
        ZemloSaveGame stored("ada");
        stored.userAge = c.age;
        stored.dataCollectionChoice = c.choice;
        stored.personalisedAdsChoice = c.choice;
        stored.languageOverride = c.language;
        stored.sfxVolume = c.volume;
        stored.musicVolume = c.volume;
        StorePacked(stored);
        player->saveData->saveGame = nullptr;

        const std::shared_ptr<ZemloSaveGame> loaded = Load();

        // Serves only as a label that tells which case failed. The volumes are labelled with the
        // stored volume instead.
        const int age = static_cast<int>(c.age);
        ASSERT_NE(loaded, nullptr) << age;
        EXPECT_EQ(loaded->userAge, c.readAge) << age;
        EXPECT_EQ(loaded->dataCollectionChoice, c.readChoice) << age;
        EXPECT_EQ(loaded->personalisedAdsChoice, c.readChoice) << age;
        EXPECT_EQ(loaded->languageOverride, c.readLanguage) << age;
        EXPECT_EQ(loaded->sfxVolume, c.readVolume) << c.volume;
        EXPECT_EQ(loaded->musicVolume, c.readVolume) << c.volume;
    }
}

TEST_F(ZemloSaveGameTest, HostileTextsOfAnySizeLoadAFreshRecordWithinTheMemoryBoundAndAreKept) {
    constexpr std::size_t MiB = std::size_t{1} << 20;
    // The Base64 of exactly as many bytes as a save may hold, then two far past it.
    for (const std::size_t length : {(MiB + 2) / 3 * 4, 24 * MiB, 64 * MiB}) {
        Store().DeleteAll();
        // A is a valid Base64 character, so these texts cannot be turned away for their alphabet.
        // Their size or their decoded content has to be the reason.
        Store().SetString(SaveKey, std::string(length, 'A'));
        player->saveData->saveGame = nullptr;
        PeakMemory peak;
        // Starts after the text is in the store, so building the text does not count towards the
        // rise.
        if (!peak.Start()) {
            GTEST_SKIP() << "the kernel does not let the peak resident memory be set back";
        }

        const std::shared_ptr<ZemloSaveGame> loaded = Load();
        // The fresh record is written within the measured span, as the game would do it, so the
        // bound covers loading, keeping the copy and writing.
        WriteFreshRecord();

        // Taken before the checks, because comparing the kept copy below builds further texts of
        // the same length.
        const std::size_t rise = peak.RiseBytes();
        EXPECT_EQ(loaded, nullptr) << length;
        // The bound is below the largest text, 64 MiB, and also below the 48 MiB it would decode
        // to. Neither one more copy of it nor its decoded bytes would fit.
        EXPECT_LT(rise, 40 * MiB) << "loading a text of " << length << " bytes";
        const std::vector<std::string> copies = PlayerSaveData::DamagedSaveKeys();
        ASSERT_EQ(copies.size(), 1u) << length;
        EXPECT_EQ(Store().GetString(copies[0]), std::string(length, 'A')) << "the text is kept whole";
        player->saveData->saveGame = nullptr;
        // The stored record is now the fresh one, so a normal load has to work again while the
        // copy stays beside it.
        const std::shared_ptr<ZemloSaveGame> fresh = Load();
        ASSERT_NE(fresh, nullptr) << length;
    }
}

TEST_F(ZemloSaveGameTest, ADamagedSaveStartsAFreshRecordAndIsKeptAsTheDamagedCopy) {
    // Builds a good record, lets the caller spoil the table's internal arrays, and packs the
    // result. The bytes are then well formed and only the table inside them is inconsistent.
    const auto packedWith = [](const std::function<void(Table&)>& damage) {
        ZemloSaveGame record("ada");
        record.gameModeSavedData->Set("flags", GameModeSavedData{3, 120, 900});
        damage(*record.gameModeSavedData);
        return Base64::Encode(record.Pack());
    };
    const std::string valid = packedWith([](Table&) {});
    // Decoded so that the end can be cut off the bytes themselves. Encoding them again gives valid
    // Base64 around a truncated record.
    const std::vector<std::uint8_t> bytes = Base64::Decode(valid);
    struct Case {
        const char* what;
        std::string text;
    };
    // The last five cases each break one rule of the hash table: a bucket must point at an entry,
    // a chain must end, a stored hash must be its key's, the arrays must be equally long, and the
    // count must fit them. With _Next[3] = 3 an entry follows itself, so a lookup that walked that
    // chain for an absent key would not finish. Such a table has to be refused on loading, before
    // any lookup.
    for (const Case& c : {
             Case{"not Base64", "GameSaveData? no."},
             Case{"truncated", Base64::Encode(std::vector<std::uint8_t>(bytes.begin(), bytes.end() - 40))},
             Case{"a bucket past the entries", packedWith([](Table& table) { table._Buckets[0] = 1000; })},
             Case{"a chain that loops", packedWith([](Table& table) { table._Next[3] = 3; })},
             Case{"a hash that is not its key's", packedWith([](Table& table) { table._HashCodes[0] ^= 1; })},
             Case{"arrays of different lengths", packedWith([](Table& table) { table._Keys.pop_back(); })},
             Case{"a count past the arrays", packedWith([](Table& table) { table._Count = 40; })},
         }) {
        Store().DeleteAll();
        Store().SetString(SaveKey, c.text);
        player->saveData->saveGame = nullptr;

        EXPECT_EQ(Load(), nullptr) << c.what;
        // Overwrites the damaged text under its own key, so the checks that follow show that the
        // copy does not depend on that entry.
        WriteFreshRecord();

        const std::vector<std::string> copies = PlayerSaveData::DamagedSaveKeys();
        ASSERT_EQ(copies.size(), 1u) << c.what;
        EXPECT_EQ(Store().GetString(copies[0]), c.text) << c.what;
        // Cleared once more, so the second load reads the fresh record from the store and not the
        // object just written.
        player->saveData->saveGame = nullptr;
        const std::shared_ptr<ZemloSaveGame> fresh = Load();
        ASSERT_NE(fresh, nullptr) << c.what;
        // Zero entries, not 16, because the fresh record was reset before it was written and
        // loading does not add the modes.
        EXPECT_EQ(fresh->gameModeSavedData->Count(), 0) << c.what << ": a reset record";
    }
}

} // namespace
