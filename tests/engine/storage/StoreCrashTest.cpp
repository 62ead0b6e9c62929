// A writer killed at a random moment, over and over: SIGKILL gives it no chance to finish a
// write, so whatever the next start finds must be a whole, committed state.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <thread>

#include "engine/storage/PersistentStore.h"
#include "tests/engine/storage/StoreTestSupport.h"

namespace EngineTests {
namespace {

using Engine::PersistentStore;

constexpr const char* RecordKey = "record";
constexpr const char* ChecksumKey = "record.checksum";
constexpr int Rounds = 60;

// Record n: "record-<n>:" and twelve kilobytes that depend on n, so that it spans several pages
// and a record mixed from two writes cannot pass for either.
std::string Record(long n) {
    std::string record = "record-" + std::to_string(n) + ":";
    while (record.size() < 12 * 1024) {
        record += std::to_string(n * 7919 + static_cast<long>(record.size())) + ",";
    }
    return record;
}

// The number of a record, or nothing when the text does not start like one.
std::optional<long> RecordNumber(const std::string& record) {
    long n = 0;
    char colon = 0;
    if (std::sscanf(record.c_str(), "record-%ld%c", &n, &colon) != 2 || colon != ':') {
        return std::nullopt;
    }
    return n;
}

// FNV-1a, 64 bits, in hexadecimal.
std::string Checksum(const std::string& text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : text) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    }
    char digits[17];
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(hash));
    return digits;
}

// The child's whole life: it touches only the store and never returns into the test framework.
[[noreturn]] void WriteRecordsUntilKilled(const std::filesystem::path& directory) {
    PersistentStore store(directory);
    long n = RecordNumber(store.GetString(RecordKey, "")).value_or(0);
    // Bounded, should the parent fail to kill it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
        const std::string record = Record(++n);
        store.SetStrings({{RecordKey, record}, {ChecksumKey, Checksum(record)}});
    }
    _exit(1);
}

TEST(StoreCrashTest, AWriterKilledAtAnyMomentLeavesTheLastCommittedRecordWhole) {
    TempDirectory directory;
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayMilliseconds(1, 50);

    long last = 0;
    int roundsThatWrote = 0;
    for (int round = 0; round < Rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const pid_t child = fork();
        ASSERT_GE(child, 0) << "fork failed";
        if (child == 0) {
            WriteRecordsUntilKilled(directory.Path());
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMilliseconds(random)));
        ASSERT_EQ(kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer ended on its own";

        LogCapture log;
        PersistentStore store(directory.Path());
        ASSERT_TRUE(store.IsPersistent());
        ASSERT_TRUE(log.Take().empty()) << "the store opened through its damage path";
        for (const std::string& name : EntriesOf(directory.Path())) {
            ASSERT_EQ(name.find(".damaged-"), std::string::npos) << name;
        }

        const std::optional<std::string> record = store.GetString(RecordKey);
        const std::optional<std::string> checksum = store.GetString(ChecksumKey);
        if (!record) {
            ASSERT_EQ(last, 0) << "a committed record was lost";
            ASSERT_FALSE(checksum.has_value());
            continue;
        }
        ASSERT_TRUE(checksum.has_value());
        ASSERT_EQ(*checksum, Checksum(*record)) << "the record and its checksum come from different writes";
        const std::optional<long> n = RecordNumber(*record);
        ASSERT_TRUE(n.has_value());
        ASSERT_TRUE(*record == Record(*n)) << "record " << *n << " is torn";
        ASSERT_GE(*n, last) << "the sequence went backwards";
        roundsThatWrote += *n > last ? 1 : 0;
        last = *n;
    }
    // Without writes that land, the rounds above would prove nothing.
    EXPECT_GT(roundsThatWrote, Rounds / 4) << "records written: " << last;
    RecordProperty("records", std::to_string(last));
}

} // namespace
} // namespace EngineTests
