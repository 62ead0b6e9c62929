#include "engine/storage/PersistentStore.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "tests/engine/storage/StoreTestSupport.h"

namespace EngineTests {
namespace {

using Engine::PersistentStore;

class PersistentStoreTest : public ::testing::Test {
protected:
    PersistentStoreTest() : store(std::make_unique<PersistentStore>(directory.Path())) {}

    // Closes the store and opens the same file again.
    PersistentStore& Reopen() {
        store.reset();
        store = std::make_unique<PersistentStore>(directory.Path());
        return *store;
    }

    void TearDown() override { EXPECT_TRUE(log.Take().empty()) << "a store that works logs nothing"; }

    TempDirectory directory;
    LogCapture log;
    std::unique_ptr<PersistentStore> store;
};

TEST_F(PersistentStoreTest, WritesAreKeptAcrossClosingAndReopening) {
    ASSERT_TRUE(store->IsPersistent());
    store->SetString("GameSaveData", "first");
    store->SetString("SystemSaveData", "system");
    store->SetString("Doomed", "x");
    EXPECT_EQ(Reopen().GetString("GameSaveData"), "first");

    store->SetString("GameSaveData", "second");
    store->DeleteKey("Doomed");
    store->DeleteKey("NeverWritten");
    Reopen();
    EXPECT_EQ(store->GetString("GameSaveData"), "second");
    EXPECT_EQ(store->GetString("SystemSaveData"), "system");
    EXPECT_EQ(store->GetString("Doomed"), std::nullopt);
    EXPECT_FALSE(store->HasKey("Doomed"));
    EXPECT_TRUE(store->HasKey("SystemSaveData"));
    EXPECT_EQ(store->GetString("Doomed", "fallback"), "fallback");
    EXPECT_EQ(store->GetString("SystemSaveData", "fallback"), "system");

    store->DeleteAll();
    store->SetString("AfterDeleteAll", "kept");
    Reopen();
    EXPECT_FALSE(store->HasKey("GameSaveData"));
    EXPECT_FALSE(store->HasKey("SystemSaveData"));
    EXPECT_EQ(store->GetString("AfterDeleteAll"), "kept");
}

TEST_F(PersistentStoreTest, KeysAndValuesAreStoredVerbatim) {
    std::string bytes;
    for (int i = 0; i < 256; ++i) {
        bytes += static_cast<char>(i);
    }
    std::string base64Sized; // the length of a Base64-packed save record
    for (std::size_t i = 0; base64Sized.size() < 100 * 1024; ++i) {
        base64Sized += "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"[(i * 7919) % 64];
    }
    const std::vector<std::pair<std::string, std::string>> entries = {
        {"GameSaveData", base64Sized + "=="},
        {"Привет, мир", "Зе́мло — 地球 — الأرض — 🌍🇺🇦"},
        {"bytes", bytes},
        {std::string("key\0with\0nul", 12), std::string("value\0\xff\xfe", 8)},
        {"empty", ""},
        {"", "the empty key"},
        {"O'Brien's \"quoted\" key", "it's \"quoted\""},
        {"'); DROP TABLE entries; --", "x'); DELETE FROM entries; --"},
        {"\" OR 1=1 --", "?1 ?2 :key @value $v"},
        {"%", "not a wildcard"},
        {"_", "not a wildcard either"},
        {"ends with space ", "trailing"},
        {"ends with space", "no trailing"},
        {"Case", "upper"},
        {"case", "lower"},
    };
    for (const auto& [key, value] : entries) {
        store->SetString(key, value);
    }
    Reopen();
    for (const auto& [key, value] : entries) {
        SCOPED_TRACE(key);
        const std::optional<std::string> stored = store->GetString(key);
        ASSERT_TRUE(stored.has_value());
        EXPECT_EQ(stored->size(), value.size());
        EXPECT_TRUE(*stored == value);
    }
    EXPECT_FALSE(store->HasKey("key")) << "a key ends at its length, not at its first NUL";
    EXPECT_FALSE(store->HasKey("O'Brien"));
    EXPECT_FALSE(store->HasKey("%x"));
}

TEST_F(PersistentStoreTest, ValuesAreSizedListedByPrefixAndCopiedWhole) {
    // Larger than one copying piece, with every byte value and a NUL in it.
    std::string large(200'003, '\0');
    for (std::size_t i = 0; i < large.size(); ++i) {
        large[i] = static_cast<char>(i * 7 % 256);
    }
    store->SetString("Save", large);
    store->SetString("Save.copy-2", "old");
    store->SetString("Save.copy-1", "");
    store->SetString("Sav", "shorter");
    store->SetString(std::string("Save\0x", 6), "nul in the key");

    EXPECT_EQ(store->ValueSize("Save"), large.size());
    EXPECT_EQ(store->ValueSize("Save.copy-1"), 0u);
    EXPECT_EQ(store->ValueSize("Missing"), std::nullopt);
    EXPECT_EQ(store->KeysStartingWith("Save."), (std::vector<std::string>{"Save.copy-1", "Save.copy-2"}));
    EXPECT_EQ(store->KeysStartingWith("Save").size(), 4u);
    EXPECT_TRUE(store->KeysStartingWith("Nothing").empty());

    EXPECT_TRUE(store->CopyValue("Save", "Save.copy-2"));
    EXPECT_TRUE(store->CopyValue("Save.copy-1", "Save.copy-3"));
    EXPECT_FALSE(store->CopyValue("Missing", "Save.copy-4"));
    EXPECT_TRUE(store->CopyValue("Save", "Save"));
    Reopen();
    EXPECT_EQ(store->GetString("Save.copy-2"), large) << "replaced by a byte-exact copy";
    EXPECT_EQ(store->GetString("Save"), large);
    EXPECT_EQ(store->GetString("Save.copy-3"), "");
    EXPECT_FALSE(store->HasKey("Save.copy-4"));
}

TEST_F(PersistentStoreTest, SetStringsWritesEveryEntry) {
    store->SetString("SystemSaveData", "old");
    const std::string record = "record";
    store->SetStrings({{"GameSaveData", record}, {"SystemSaveData", "new"}, {"Third", ""}});
    Reopen();
    EXPECT_EQ(store->GetString("GameSaveData"), "record");
    EXPECT_EQ(store->GetString("SystemSaveData"), "new");
    EXPECT_EQ(store->GetString("Third"), "");
}

TEST_F(PersistentStoreTest, IntegersAndFloatsAreStoredAsPlainText) {
    store->SetInt("lastResolutionWidth", 1920);
    store->SetInt("negative", -42);
    store->SetInt("lowest", std::numeric_limits<int>::min());
    store->SetFloat("musicVolume", 0.1f);
    store->SetFloat("half", -1.5f);
    store->SetFloat("large", 3e38f);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"lastResolutionWidth", "1920"}, {"negative", "-42"}, {"lowest", "-2147483648"},
        {"musicVolume", "0.1"},          {"half", "-1.5"},    {"large", "3e+38"},
    };
    Reopen();
    for (const auto& [key, text] : expected) {
        EXPECT_EQ(store->GetString(key), text) << key;
    }
    EXPECT_EQ(store->GetInt("lastResolutionWidth"), 1920);
    EXPECT_EQ(store->GetInt("lowest"), std::numeric_limits<int>::min());
    EXPECT_EQ(store->GetFloat("musicVolume"), 0.1f);
}

TEST_F(PersistentStoreTest, EveryFloatReadsBackToTheSameBits) {
    const std::vector<float> values = {0.0f,
                                       -0.0f,
                                       1.0f / 3.0f,
                                       16777217.0f,
                                       std::numeric_limits<float>::min(),
                                       std::numeric_limits<float>::denorm_min(),
                                       std::numeric_limits<float>::max(),
                                       -std::numeric_limits<float>::infinity()};
    for (const float value : values) {
        store->SetFloat("value", value);
        EXPECT_EQ(std::bit_cast<std::uint32_t>(store->GetFloat("value", 7.0f)), std::bit_cast<std::uint32_t>(value))
            << value;
    }
}

TEST_F(PersistentStoreTest, TextThatIsNoNumberReadsAsTheDefault) {
    const std::vector<std::string> notIntegers = {"", " 42", "42 ", "+42", "4.5", "0x10", "2147483648", "forty"};
    for (const std::string& text : notIntegers) {
        store->SetString("number", text);
        EXPECT_EQ(store->GetInt("number", -7), -7) << '"' << text << '"';
    }
    const std::vector<std::string> notFloats = {"", " 1.5", "1.5 ", "1,5", "+1.5", "0x1p3", "1e39", "one"};
    for (const std::string& text : notFloats) {
        store->SetString("number", text);
        EXPECT_EQ(store->GetFloat("number", -7.0f), -7.0f) << '"' << text << '"';
    }
    EXPECT_EQ(store->GetInt("absent", 5), 5);
    EXPECT_EQ(store->GetFloat("absent", 2.5f), 2.5f);
    store->SetString("number", "1e3");
    EXPECT_EQ(store->GetFloat("number"), 1000.0f);
}

TEST_F(PersistentStoreTest, TheFileIsInTheDirectoryInWriteAheadLogMode) {
    store.reset();
    std::ifstream file(directory.Path() / PersistentStore::FileName, std::ios::binary);
    std::string header(100, '\0');
    ASSERT_TRUE(file.read(header.data(), static_cast<std::streamsize>(header.size())));
    EXPECT_EQ(header.substr(0, 16), std::string("SQLite format 3\0", 16));
    // Bytes 18 and 19 are the file format's write and read versions: 2 means write-ahead log.
    EXPECT_EQ(header[18], 2);
    EXPECT_EQ(header[19], 2);
}

TEST_F(PersistentStoreTest, MissingFoldersAreCreated) {
    const std::filesystem::path nested = directory.Path() / "a" / "b" / "zemlo";
    {
        PersistentStore inner(nested);
        EXPECT_TRUE(inner.IsPersistent());
        inner.SetString("key", "value");
    }
    EXPECT_TRUE(std::filesystem::is_regular_file(nested / PersistentStore::FileName));
    EXPECT_EQ(PersistentStore(nested).GetString("key"), "value");
}

TEST_F(PersistentStoreTest, CurrentIsTheStoreMadeCurrentUntilItIsDestroyed) {
    EXPECT_THROW(PersistentStore::Current(), Engine::InvalidOperationError);
    store->MakeCurrent();
    EXPECT_EQ(&PersistentStore::Current(), store.get());
    {
        PersistentStore other(directory.Path() / "other");
        other.MakeCurrent();
        EXPECT_EQ(&PersistentStore::Current(), &other);
    }
    EXPECT_THROW(PersistentStore::Current(), Engine::InvalidOperationError) << "a destroyed store is not current";
    store->MakeCurrent();
    store.reset();
    EXPECT_THROW(PersistentStore::Current(), Engine::InvalidOperationError);
}

} // namespace
} // namespace EngineTests
