// A player's save data over a real store file: the write and load paths, the stored form, and
// what happens to saves that cannot be read.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/serialization/Base64.h"
#include "engine/serialization/DateTime.h"
#include "framework/players/Player.h"
#include "framework/players/PlayerSaveData.h"
#include "framework/players/PlayerSystem.h"
#include "framework/players/SaveGameBase.h"
#include "framework/players/SaveGameEntries.h"
#include "framework/util/BytePacking.h"
#include "engine/core/Log.h"
#include "engine/storage/UtcStamp.h"
#include "tests/engine/storage/StoreTestSupport.h"
#include "tests/framework/players/PlayersTestFixture.h"

namespace PlayersTests {
namespace {

std::string UtcNow() { return Engine::UtcStamp(std::chrono::system_clock::now()); }

using Korvo::BytePacking;
using Korvo::Players::PlatformAccountId;
using Korvo::Players::Player;
using Korvo::Players::PlayerSaveData;
using Korvo::Players::SaveGameBase;
using Korvo::Players::SaveGameEntries;
using Engine::Serialization::DateTime;
namespace Base64 = Engine::Serialization::Base64;

constexpr std::string_view SaveKey = "GameSaveData";

// A record of the base's entries plus one of its own.
struct TestRecord final : SaveGameBase {
    static constexpr std::string_view TypeName = "TestRecord";
    std::int32_t score = 0;

    TestRecord() = default;
    explicit TestRecord(PlatformAccountId platformAccountId) : SaveGameBase(std::move(platformAccountId)) {}
    explicit TestRecord(SaveGameEntries& entries) : SaveGameBase(entries) { entries.Get("score", score); }
    void Reset() override { score = 0; }
    std::vector<std::uint8_t> Pack() const override { return BytePacking::Pack(*this); }

    template <class Visitor, class Self>
    static void Describe(Visitor& visitor, Self& value) {
        SaveGameBase::Describe(visitor, value);
        visitor("score", value.score);
    }
};

// Another record class, stored under its own name.
struct OtherRecord final : SaveGameBase {
    static constexpr std::string_view TypeName = "OtherRecord";

    OtherRecord() = default;
    explicit OtherRecord(SaveGameEntries& entries) : SaveGameBase(entries) {}
    void Reset() override {}
    std::vector<std::uint8_t> Pack() const override { return BytePacking::Pack(*this); }

    template <class Visitor, class Self>
    static void Describe(Visitor& visitor, Self& value) {
        SaveGameBase::Describe(visitor, value);
    }
};

// TestRecord as stored by a writer that kept the account as plain text.
struct TextAccountRecord {
    static constexpr std::string_view TypeName = "TestRecord";
    std::string platformAccountId;
    DateTime creationTime;
    std::int32_t score = 0;

    template <class Visitor, class Self>
    static void Describe(Visitor& visitor, Self& value) {
        visitor("platformAccountId", value.platformAccountId);
        visitor("creationTime", value.creationTime);
        visitor("score", value.score);
    }
};

// TestRecord with its score stored as text.
struct TextScoreRecord {
    static constexpr std::string_view TypeName = "TestRecord";
    PlatformAccountId platformAccountId;
    DateTime creationTime;
    std::string score;

    template <class Visitor, class Self>
    static void Describe(Visitor& visitor, Self& value) {
        visitor("platformAccountId", value.platformAccountId);
        visitor("creationTime", value.creationTime);
        visitor("score", value.score);
    }
};

class PlayerSaveDataTest : public PlayersFixture {
protected:
    std::shared_ptr<Player> AddPlayer(const char* account = "ada") { return StartedPlayers().AddNewPlayer(account); }

    Korvo::Players::PlayerSystem& StartedPlayers() {
        if (players == nullptr) {
            players = &StartPlayers();
        }
        return *players;
    }

    // Loads `player`'s save as a TestRecord; the record the callback got (nullopt: no callback).
    static std::optional<std::shared_ptr<TestRecord>> Load(Player& player) {
        std::optional<std::shared_ptr<TestRecord>> received;
        player.saveData->LoadFromDisk<TestRecord>([&](Player& parent, std::shared_ptr<TestRecord> record) {
            EXPECT_EQ(&parent, &player);
            received = std::move(record);
        });
        return received;
    }

    template <class T>
    void StorePacked(const T& record) {
        Store().SetString(SaveKey, Base64::Encode(BytePacking::Pack(record)));
    }

private:
    Korvo::Players::PlayerSystem* players = nullptr;
};

TEST_F(PlayerSaveDataTest, AWrittenRecordLoadsBackWithItsAccountAndCreationTime) {
    const std::shared_ptr<Player> player = AddPlayer();
    auto record = std::make_shared<TestRecord>(player->platformAccountId);
    record->score = 42;
    player->saveData->saveGame = record;
    std::vector<bool> results;
    player->saveData->WriteToDisk([&](bool success) { results.push_back(success); });
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(Store().GetString(SaveKey, ""), Base64::Encode(record->Pack())) << "the Base64 text of the packed bytes";

    OpenStore();
    player->saveData->saveGame = nullptr;
    const auto loaded = Load(*player);

    ASSERT_TRUE(loaded.has_value());
    ASSERT_NE(*loaded, nullptr);
    EXPECT_EQ(player->saveData->saveGame, *loaded);
    EXPECT_EQ((*loaded)->platformAccountId, PlatformAccountId("ada"));
    EXPECT_EQ((*loaded)->creationTime, record->creationTime);
    EXPECT_EQ((*loaded)->score, 42);
}

TEST_F(PlayerSaveDataTest, ANewRecordIsStampedWithTheLocalTimeOfItsCreation) {
    const TestRecord record("ada");
    EXPECT_EQ(record.creationTime.kind, Engine::Serialization::DateTimeKind::Local);
    // 2020-01-01 and 2100-01-01 in ticks: a creation time in seconds or in UTC-epoch units fails.
    EXPECT_GT(record.creationTime.ticks, 637'134'336'000'000'000);
    EXPECT_LT(record.creationTime.ticks, 662'380'416'000'000'000);
    EXPECT_EQ(TestRecord().creationTime, DateTime{}) << "the serialiser's constructor leaves it at the default";
}

TEST_F(PlayerSaveDataTest, AnAccountStoredAsPlainTextIsReadAsTheIdentifier) {
    const std::shared_ptr<Player> player = AddPlayer();
    StorePacked(TextAccountRecord{"grace", DateTime{5, Engine::Serialization::DateTimeKind::Local}, 7});

    const auto loaded = Load(*player);

    ASSERT_TRUE(loaded.has_value());
    ASSERT_NE(*loaded, nullptr);
    EXPECT_EQ((*loaded)->platformAccountId, PlatformAccountId("grace"));
    EXPECT_EQ((*loaded)->creationTime.ticks, 5);
    EXPECT_EQ((*loaded)->score, 7);
}

TEST_F(PlayerSaveDataTest, EveryAccountOnTheDeviceSharesTheOneEntry) {
    const std::shared_ptr<Player> ada = AddPlayer("ada");
    const std::shared_ptr<Player> grace = AddPlayer("grace");
    auto record = std::make_shared<TestRecord>(ada->platformAccountId);
    record->score = 3;
    ada->saveData->saveGame = record;
    ada->saveData->WriteToDisk(nullptr);

    const auto loaded = Load(*grace);

    ASSERT_TRUE(loaded.has_value());
    ASSERT_NE(*loaded, nullptr);
    EXPECT_EQ((*loaded)->platformAccountId, PlatformAccountId("ada"));
    EXPECT_EQ((*loaded)->score, 3);
}

TEST_F(PlayerSaveDataTest, NothingStoredKeepsTheRecordInMemoryAndKeepsNoBackup) {
    const std::shared_ptr<Player> player = AddPlayer();
    for (const bool emptyText : {false, true}) {
        for (const bool holdsRecord : {false, true}) {
            Store().DeleteAll();
            if (emptyText) {
                Store().SetString(SaveKey, "");
            }
            const auto inMemory = holdsRecord ? std::make_shared<TestRecord>("ada") : nullptr;
            player->saveData->saveGame = inMemory;

            const auto loaded = Load(*player);

            ASSERT_TRUE(loaded.has_value()) << "the callback runs";
            EXPECT_EQ(*loaded, inMemory) << "empty text " << emptyText << ", record in memory " << holdsRecord;
            EXPECT_EQ(player->saveData->saveGame, inMemory);
            EXPECT_TRUE(PlayerSaveData::DamagedSaveKeys().empty());
        }
    }
}

TEST_F(PlayerSaveDataTest, AnUnreadableSaveLoadsAsNoneAndIsKeptAsTheDamagedCopy) {
    const std::shared_ptr<Player> player = AddPlayer();
    TestRecord valid("ada");
    valid.score = 9;
    const std::vector<std::uint8_t> packed = valid.Pack();
    const std::vector<std::uint8_t> truncated(packed.begin(), packed.begin() + static_cast<std::ptrdiff_t>(packed.size() / 2));
    const std::vector<std::uint8_t> garbage = {'h', 'e', 'l', 'l', 'o', ',', ' ', 'w', 'o', 'r', 'l', 'd'};
    OtherRecord other;
    TextScoreRecord textScore{"ada", {}, "nine"};
    struct Case {
        const char* what;
        std::string text;
    };
    for (const Case& c : {
             Case{"not Base64", "%%% this is not Base64 %%%"},
             Case{"Base64 missing its last character", Base64::Encode(packed).substr(0, Base64::Encode(packed).size() - 1)},
             Case{"truncated record", Base64::Encode(truncated)},
             Case{"bytes that are no record", Base64::Encode(garbage)},
             Case{"a record of another class", Base64::Encode(other.Pack())},
             Case{"an entry of another type", Base64::Encode(BytePacking::Pack(textScore))},
         }) {
        Store().DeleteAll();
        Store().SetString(SaveKey, c.text);
        player->saveData->saveGame = nullptr;

        const auto loaded = Load(*player);

        ASSERT_TRUE(loaded.has_value()) << c.what;
        EXPECT_EQ(*loaded, nullptr) << c.what;
        const std::vector<std::string> copies = PlayerSaveData::DamagedSaveKeys();
        ASSERT_EQ(copies.size(), 1u) << c.what;
        EXPECT_EQ(Store().GetString(copies[0]), c.text) << c.what;

        // The game then writes a fresh record over the entry; the damaged copy stays.
        player->saveData->saveGame = std::make_shared<TestRecord>(player->platformAccountId);
        player->saveData->WriteToDisk(nullptr);
        EXPECT_EQ(Store().GetString(copies[0]), c.text) << c.what;
        player->saveData->saveGame = nullptr;
        const auto fresh = Load(*player);
        ASSERT_TRUE(fresh.has_value());
        EXPECT_NE(*fresh, nullptr) << c.what << ": the fresh record loads";
    }
}

TEST_F(PlayerSaveDataTest, EachDamageKeepsACopyUnderAKeyOfItsOwnWithItsTimeAndTheFiveNewestStay) {
    const std::shared_ptr<Player> player = AddPlayer();
    EngineTests::LogCapture log;
    std::vector<std::string> texts;
    for (int damage = 1; damage <= 7; ++damage) {
        texts.push_back("damage " + std::to_string(damage));
        Store().SetString(SaveKey, texts.back());
        const std::string before = UtcNow();
        Load(*player);
        const std::string after = UtcNow();

        const std::vector<std::string> copies = PlayerSaveData::DamagedSaveKeys();
        ASSERT_EQ(copies.size(), std::min<std::size_t>(damage, 5)) << "after damage " << damage;
        const std::string& newest = copies.back();
        EXPECT_EQ(Store().GetString(newest), texts.back());
        // "GameSaveData.damaged-" + the UTC time of the load, and "-2", ... within one second.
        const std::string stamp = newest.substr(std::string("GameSaveData.damaged-").size(), before.size());
        EXPECT_TRUE(newest.starts_with("GameSaveData.damaged-")) << newest;
        EXPECT_TRUE(stamp == before || stamp == after) << newest << " is not stamped " << before;
        const auto lines = log.Take();
        ASSERT_EQ(lines.size(), 1u) << "after damage " << damage;
        EXPECT_EQ(lines[0].first, Engine::Log::Level::Error);
        EXPECT_NE(lines[0].second.find("\"" + newest + "\""), std::string::npos) << lines[0].second;
        if (damage == 2) {
            EXPECT_EQ(Store().GetString(copies[0]), "damage 1") << "a second damage keeps the first";
        }
    }
    std::vector<std::string> kept;
    for (const std::string& key : PlayerSaveData::DamagedSaveKeys()) {
        kept.push_back(Store().GetString(key, "gone"));
    }
    EXPECT_EQ(kept, std::vector<std::string>(texts.begin() + 2, texts.end())) << "the five newest, oldest first";
}

TEST_F(PlayerSaveDataTest, ARecordInMemoryOfAnotherTypeThanRequestedIsAnError) {
    const std::shared_ptr<Player> player = AddPlayer();
    player->saveData->saveGame = std::make_shared<OtherRecord>();
    try {
        Load(*player);
        ADD_FAILURE() << "no error";
    } catch (const Engine::Exception& error) {
        EXPECT_STREQ(error.what(), "Cannot load save game from disk - SaveGame is not of the requested type");
    }
}

TEST_F(PlayerSaveDataTest, AFailedWriteRaisesItsErrorAndChangesNothing) {
    const std::shared_ptr<Player> player = AddPlayer();
    try {
        player->saveData->WriteToDisk(nullptr);
        ADD_FAILURE() << "no error without a record";
    } catch (const Engine::Exception& error) {
        EXPECT_STREQ(error.what(), "Cannot write save game to disk - SaveGame is null!");
    }

    // Text that is not UTF-8 cannot be packed.
    auto unpackable = std::make_shared<TestRecord>(PlatformAccountId(std::string("\xff\xfe")));
    player->saveData->saveGame = unpackable;
    bool called = false;
    try {
        player->saveData->WriteToDisk([&](bool) { called = true; });
        ADD_FAILURE() << "no error for a record that cannot be packed";
    } catch (const Engine::Exception& error) {
        EXPECT_STREQ(error.what(), "Cannot write save game to disk - byte packing failed");
    }
    EXPECT_FALSE(called);
    EXPECT_FALSE(Store().HasKey(SaveKey));
    EXPECT_EQ(player->saveData->saveGame, unpackable);
}

} // namespace
} // namespace PlayersTests
