#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/PersistentStore.h"
#include "tests/engine/storage/StoreTestSupport.h"

namespace EngineTests {
namespace {

namespace fs = std::filesystem;
using Engine::Log;
using Engine::PersistentStore;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Overwrites `length` bytes of the file at `offset` with `fill`, in place.
void Scribble(const fs::path& path, std::size_t offset, std::size_t length, char fill) {
    std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
    file.seekp(static_cast<std::streamoff>(offset));
    const std::string bytes(length, fill);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A store holding twenty values of three kilobytes: several pages of table and index.
void FillStore(const fs::path& directory) {
    PersistentStore store(directory);
    for (int i = 0; i < 20; ++i) {
        store.SetString("key" + std::to_string(i), std::string(3000, static_cast<char>('a' + i)));
    }
}

bool EndsWith(const std::string& text, std::string_view end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The damaged databases moved aside in `directory`, after checking that every other name the store
// gave a damaged file is the "-wal" or "-shm" file of one of them.
std::vector<std::string> MovedDatabases(const fs::path& directory) {
    std::vector<std::string> databases;
    std::vector<std::string> companions;
    for (const std::string& name : EntriesOf(directory)) {
        if (name.find(".damaged-") != std::string::npos) {
            (EndsWith(name, "-wal") || EndsWith(name, "-shm") ? companions : databases).push_back(name);
        }
    }
    for (const std::string& companion : companions) {
        const std::string database = companion.substr(0, companion.size() - 4);
        EXPECT_NE(std::find(databases.begin(), databases.end(), database), databases.end()) << companion;
    }
    return databases;
}

class StoreDamageTest : public ::testing::Test {
protected:
    fs::path File() const { return directory.Path() / PersistentStore::FileName; }

    TempDirectory directory;
    LogCapture log;
};

struct DamageCase {
    const char* name;
    const char* reason;
    std::function<void(const fs::path& directory)> damage;
    bool withLog; // the damaged database comes with "-wal" and "-shm" files
};

TEST_F(StoreDamageTest, ADamagedFileIsMovedAsideAndAnEmptyStoreStarted) {
    const std::vector<DamageCase> cases = {
        {"garbage", "notadb",
         [](const fs::path& dir) {
             std::string garbage;
             while (garbage.size() < 10000) {
                 garbage += "This is not a database, whatever its name says. ";
             }
             WriteFile(dir / PersistentStore::FileName, garbage);
         },
         false},
        {"truncated", "corrupt",
         [](const fs::path& dir) {
             FillStore(dir);
             fs::resize_file(dir / PersistentStore::FileName, 6000); // the header stays, the pages go
         },
         false},
        {"a page overwritten", "corrupt",
         [](const fs::path& dir) {
             FillStore(dir);
             Scribble(dir / PersistentStore::FileName, 4096, 4096, '\xA5');
         },
         false},
        {"overwritten, with a log left by a crash", "corrupt",
         [](const fs::path& dir) {
             // Copying the files of an open store leaves them as a crash would.
             const fs::path live = dir / "live";
             FillStore(live);
             PersistentStore store(live);
             store.SetString("in the log", std::string(5000, 'w'));
             for (const char* suffix : {"", "-wal", "-shm"}) {
                 const std::string name = std::string(PersistentStore::FileName) + suffix;
                 fs::copy_file(live / name, dir / name);
             }
             // Every page but the first, so that some page the log does not replace is lost.
             const fs::path file = dir / PersistentStore::FileName;
             Scribble(file, 4096, fs::file_size(file) - 4096, '\0');
         },
         true},
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempDirectory caseDirectory;
        const fs::path dir = caseDirectory.Path();
        const fs::path file = dir / PersistentStore::FileName;
        c.damage(dir);
        const std::string damagedBytes = ReadFile(file);
        const std::string damagedLog = c.withLog ? ReadFile(file.string() + "-wal") : std::string();
        log.Take();

        const std::time_t before = std::time(nullptr);
        auto store = std::make_unique<PersistentStore>(dir);
        const std::time_t after = std::time(nullptr);

        // One error line, saying what happened and where the file went.
        const auto lines = log.Take();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].first, Log::Level::Error);
        const std::string& line = lines[0].second;
        EXPECT_NE(line.find(file.string() + " is damaged"), std::string::npos) << line;
        EXPECT_NE(line.find("an empty store was started"), std::string::npos) << line;

        const std::vector<std::string> aside = MovedDatabases(dir);
        ASSERT_EQ(aside.size(), 1u);
        const std::string stampPattern = R"(store\.sqlite\.damaged-(\d{8}T\d{6}Z)-)" + std::string(c.reason);
        std::smatch match;
        ASSERT_TRUE(std::regex_match(aside[0], match, std::regex(stampPattern))) << aside[0];
        std::tm stamp{};
        ASSERT_NE(strptime(match[1].str().c_str(), "%Y%m%dT%H%M%SZ", &stamp), nullptr);
        const std::time_t moved = timegm(&stamp);
        EXPECT_GE(moved, before);
        EXPECT_LE(moved, after);
        EXPECT_NE(line.find((dir / aside[0]).string()), std::string::npos) << line;
        EXPECT_TRUE(ReadFile(dir / aside[0]) == damagedBytes) << "the damaged file is kept as it was";
        if (c.withLog) {
            EXPECT_TRUE(ReadFile(dir / (aside[0] + "-wal")) == damagedLog) << "the log is moved with its database";
            EXPECT_TRUE(fs::exists(dir / (aside[0] + "-shm")));
        }

        // The new store works and keeps what it is given.
        EXPECT_TRUE(store->IsPersistent());
        EXPECT_FALSE(store->HasKey("key1"));
        store->SetString("after", "recovery");
        store = std::make_unique<PersistentStore>(dir);
        EXPECT_EQ(store->GetString("after"), "recovery");
        EXPECT_TRUE(log.Take().empty());
    }
}

TEST_F(StoreDamageTest, DamageFoundByALaterReadIsHandledTheSameWay) {
    // Larger than SQLite's page cache, so that the check at opening does not leave the value's
    // pages in memory and reading it goes to the file again.
    const std::string large(6 * 1024 * 1024, 'L');
    {
        PersistentStore store(directory.Path());
        store.SetString("large", large);
        store.SetString("small", "s");
    }
    PersistentStore store(directory.Path());
    ASSERT_TRUE(log.Take().empty());
    const std::uintmax_t size = fs::file_size(File());
    Scribble(File(), size / 4, size / 4, '\xFF');

    EXPECT_EQ(store.GetString("large"), std::nullopt);
    const auto lines = log.Take();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].second.find("an empty store was started"), std::string::npos) << lines[0].second;
    const std::vector<std::string> aside = MovedDatabases(directory.Path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(std::regex_match(aside[0], std::regex(R"(store\.sqlite\.damaged-\d{8}T\d{6}Z-corrupt)"))) << aside[0];

    EXPECT_TRUE(store.IsPersistent());
    store.SetString("after", "recovery");
    EXPECT_EQ(PersistentStore(directory.Path()).GetString("after"), "recovery");
    EXPECT_TRUE(log.Take().empty());
}

TEST_F(StoreDamageTest, EachDamagedFileKeepsANameOfItsOwn) {
    for (const char* content : {"first damaged file", "second damaged file"}) {
        WriteFile(File(), std::string(8192, content[0]) + content);
        PersistentStore store(directory.Path());
    }
    const std::vector<std::string> aside = MovedDatabases(directory.Path());
    ASSERT_EQ(aside.size(), 2u);
    std::vector<std::string> contents = {ReadFile(directory.Path() / aside[0]), ReadFile(directory.Path() / aside[1])};
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents[0].substr(8192), "first damaged file");
    EXPECT_EQ(contents[1].substr(8192), "second damaged file");
    EXPECT_EQ(log.Take().size(), 2u);
}

struct UnwritableCase {
    const char* name;
    // Prepares the directory's content and returns the directory the store is given.
    std::function<fs::path(const fs::path& root)> prepare;
};

TEST_F(StoreDamageTest, WithoutAWritableDirectoryTheStoreFallsBackToMemory) {
    const auto readOnly = [](const fs::path& dir) {
        fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                 fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
        return dir;
    };
    const std::vector<UnwritableCase> cases = {
        {"an empty read-only directory",
         [&](const fs::path& root) {
             fs::create_directory(root / "data");
             return readOnly(root / "data");
         }},
        {"a read-only directory holding a good store",
         [&](const fs::path& root) {
             PersistentStore(root / "data").SetString("kept", "on disk");
             return readOnly(root / "data");
         }},
        {"a read-only directory holding a damaged file",
         [&](const fs::path& root) {
             fs::create_directory(root / "data");
             WriteFile(root / "data" / PersistentStore::FileName, std::string(9000, '#'));
             return readOnly(root / "data");
         }},
        {"a path through a file",
         [](const fs::path& root) {
             WriteFile(root / "file", "a file, not a directory");
             return root / "file" / "zemlo";
         }},
    };
    for (const UnwritableCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempDirectory root;
        const fs::path dir = c.prepare(root.Path());
        const fs::path listed = fs::is_directory(dir) ? dir : root.Path();
        const std::set<std::string> entries = EntriesOf(listed);
        const fs::path file = dir / PersistentStore::FileName;
        const std::string stored = fs::exists(file) ? ReadFile(file) : "";
        log.Take();
        {
            Unprivileged unprivileged;
            PersistentStore store(dir);
            const auto lines = log.Take();
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_EQ(lines[0].first, Log::Level::Error);
            EXPECT_NE(lines[0].second.find("in memory only, so progress will not be kept"), std::string::npos)
                << lines[0].second;
            EXPECT_FALSE(store.IsPersistent());

            EXPECT_FALSE(store.HasKey("kept"));
            store.SetString("session", "value");
            store.SetInt("count", 3);
            EXPECT_EQ(store.GetString("session"), "value");
            EXPECT_EQ(store.GetInt("count"), 3);
            store.DeleteKey("session");
            EXPECT_FALSE(store.HasKey("session"));
            EXPECT_TRUE(log.Take().empty());
        }
        EXPECT_EQ(EntriesOf(listed), entries) << "nothing is created, moved or removed";
        if (!stored.empty()) {
            EXPECT_TRUE(ReadFile(file) == stored) << "the file is left as it was";
        }
    }
}

} // namespace
} // namespace EngineTests
