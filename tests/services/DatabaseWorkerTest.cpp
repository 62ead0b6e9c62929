/*
 * Exercises a worker that runs database jobs on its own thread. Post hands over a job without
 * waiting, while Submit returns a future whose get() waits for the result, which the tests also
 * use to know that earlier posted jobs are done. Results are read back either through the worker
 * or, once it is destroyed, through a fresh connection to the same file.
 */
#include "services/storage/DatabaseWorker.h"

#include "engine/storage/SqliteConnection.h"
#include "engine/storage/SqliteStatement.h"
#include "tests/services/ServiceTest.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using Services::DatabaseWorker;
using Services::ServiceDatabase;

constexpr const char* Schema = "CREATE TABLE IF NOT EXISTS entries (id INTEGER PRIMARY KEY, text TEXT NOT NULL);";
constexpr const char* FileName = "worker.sqlite";

// The id is left to SQLite, which numbers the rows upwards here, so Entries can sort by it to
// recover the order of insertion.
void Insert(ServiceDatabase& database, const std::string& text) {
    Engine::SqliteStatement insert(database.Connection(), "INSERT INTO entries (text) VALUES (?1)");
    insert.BindText(1, text);
    insert.Step();
}

std::vector<std::string> Entries(Engine::SqliteConnection& connection) {
    std::vector<std::string> texts;
    Engine::SqliteStatement rows(connection, "SELECT text FROM entries ORDER BY id");
    while (rows.Step()) {
        texts.push_back(rows.ColumnText(0));
    }
    return texts;
}

class DatabaseWorkerTest : public ServicesTests::ServiceTest {};

TEST_F(DatabaseWorkerTest, JobsRunInOrderOffTheCallersThreadAndAllReachTheFileBeforeItCloses) {
    std::vector<std::string> expected;
    {
        DatabaseWorker worker(directory, FileName, Schema, "Test");
        const std::thread::id workerThread =
            worker.Submit([](ServiceDatabase&) { return std::this_thread::get_id(); }).get();
        EXPECT_NE(workerThread, std::this_thread::get_id());
        for (int i = 0; i < 50; ++i) {
            expected.push_back("entry " + std::to_string(i));
            // The text is copied into the job, because the vector may reallocate while the job is
            // still waiting on the other thread.
            worker.Post([text = expected.back()](ServiceDatabase& database) { Insert(database, text); });
        }
        // Destroyed with the posted jobs still waiting: each must still be carried out.
    }
    // Opened only after the block has destroyed the worker, so it sees just what reached the file.
    Engine::SqliteConnection reopened((directory / FileName).string());
    EXPECT_EQ(Entries(reopened), expected);
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(DatabaseWorkerTest, ASubmittedJobSeesThePostedOnesAndPassesOnItsException) {
    DatabaseWorker worker(directory, FileName, Schema, "Test");
    worker.Post([](ServiceDatabase& database) { Insert(database, "first"); });
    // A posted job has no future to carry its exception, so the failure shows up in the log and
    // the next job still runs.
    worker.Post([](ServiceDatabase&) { throw std::runtime_error("a failing job"); });
    worker.Post([](ServiceDatabase& database) { Insert(database, "after the failure"); });
    // Waiting for this result also means the failing job is over, so the log can be read without a
    // race.
    const auto seen = worker.Submit([](ServiceDatabase& database) { return Entries(database.Connection()); }).get();
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "after the failure"}));
    const auto log = LogLines();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("a failing job"), std::string::npos) << log[0];

    auto failing = worker.Submit([](ServiceDatabase&) -> int { throw std::runtime_error("submitted failure"); });
    EXPECT_THROW(failing.get(), std::runtime_error);
    EXPECT_TRUE(worker.IsPersistent());
}

TEST_F(DatabaseWorkerTest, AnUnusableFolderIsReportedAndTheJobsRunInMemory) {
    // A regular file stands where the folder should be, so no database can be created beneath it.
    const auto blocker = directory / "not-a-folder";
    std::ofstream(blocker) << "file";
    DatabaseWorker worker(blocker, FileName, Schema, "Test");
    worker.Post([](ServiceDatabase& database) { Insert(database, "kept for the run"); });
    EXPECT_FALSE(worker.IsPersistent());
    const auto log = LogLines();
    ASSERT_EQ(log.size(), 1u);
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    EXPECT_EQ(log[0].rfind("Test: cannot keep ", 0), 0u) << log[0];
    EXPECT_EQ(worker.Submit([](ServiceDatabase& database) { return Entries(database.Connection()); }).get(),
              (std::vector<std::string>{"kept for the run"}));
}

} // namespace
