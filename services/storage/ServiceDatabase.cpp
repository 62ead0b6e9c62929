#include "services/storage/ServiceDatabase.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <new>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/storage/DamagedFile.h"
#include "engine/storage/SqliteError.h"
#include "engine/storage/SqliteStatement.h"
#include "engine/storage/SyncDirectory.h"

namespace Services {

namespace {

std::string LogLine(std::string_view serviceName, const std::string& text) {
    return std::string(serviceName) + ": " + text;
}

// Opens and checks the file, then runs the schema. Throws Engine::SqliteError.
std::unique_ptr<Engine::SqliteConnection> OpenFile(const std::filesystem::path& file, const std::string& schema) {
    auto connection = std::make_unique<Engine::SqliteConnection>(file.string());
    // Another copy of the game may hold a lock for the length of one commit.
    sqlite3_busy_timeout(connection->Handle(), 2000);
    // Until the check below passes, closing must not checkpoint a log into a damaged file.
    connection->SetCheckpointOnClose(false);
    // The first statement reads the header: a file that is no database fails here.
    connection->Execute("PRAGMA journal_mode=WAL");
    if (connection->IsReadOnly()) {
        throw Engine::SqliteError(SQLITE_READONLY, "the file can only be read");
    }
    connection->Execute("PRAGMA synchronous=FULL");
    {
        Engine::SqliteStatement check(*connection, "PRAGMA quick_check");
        Engine::StatementRun run(check);
        std::string verdict = check.Step() ? check.ColumnText(0) : std::string("no verdict");
        if (verdict != "ok") {
            std::replace(verdict.begin(), verdict.end(), '\n', ' '); // one log line
            throw Engine::SqliteError(SQLITE_CORRUPT, "quick_check: " + verdict);
        }
    }
    connection->Execute(schema.c_str());
    connection->SetCheckpointOnClose(true);
    return connection;
}

} // namespace

ServiceDatabase::ServiceDatabase(const std::filesystem::path& directory, std::string_view fileName,
                                 const std::string& schema, std::string_view serviceName) {
    std::error_code error;
    // An absolute path also keeps SQLite from reading a name such as "file:x" as a URI.
    std::filesystem::path folder = std::filesystem::absolute(directory, error);
    if (error) {
        folder = directory;
    }
    const std::filesystem::path file = folder / fileName;
    if (std::filesystem::create_directories(folder, error)) {
        Engine::SyncDirectory(folder.parent_path());
    }
    if (error) {
        UseMemory(file, "its folder cannot be created: " + error.message(), schema, serviceName);
        return;
    }
    try {
        const bool newFile = !std::filesystem::exists(file, error);
        connection = OpenFile(file, schema);
        persistent = true;
        if (newFile) {
            Engine::SyncDirectory(folder);
        }
        return;
    } catch (const Engine::SqliteError& failure) {
        const auto reason = Engine::DamageReason(failure.Code());
        if (!reason) {
            UseMemory(file, failure.what(), schema, serviceName);
            return;
        }
        const std::string damaged = "damaged: " + std::string(failure.what());
        std::filesystem::path moved;
        try {
            moved = Engine::MoveDamagedAside(file, *reason, std::chrono::system_clock::now());
        } catch (const std::filesystem::filesystem_error& renaming) {
            UseMemory(file, damaged + "; it cannot be moved aside: " + renaming.code().message(), schema,
                      serviceName);
            return;
        }
        Engine::SyncDirectory(folder);
        try {
            connection = OpenFile(file, schema);
        } catch (const Engine::SqliteError& reopening) {
            UseMemory(file,
                      damaged + "; moved to " + moved.string() + ", but no new file can be started: " +
                          reopening.what(),
                      schema, serviceName);
            return;
        }
        persistent = true;
        Engine::SyncDirectory(folder);
        Engine::Log::Error(LogLine(serviceName, file.string() + " was damaged (" + failure.what() + "), moved to " +
                                                    moved.string() + "; starting an empty one"));
    }
}

void ServiceDatabase::UseMemory(const std::filesystem::path& file, const std::string& problem,
                                const std::string& schema, std::string_view serviceName) {
    try {
        connection = std::make_unique<Engine::SqliteConnection>(":memory:");
    } catch (const Engine::SqliteError&) {
        throw std::bad_alloc(); // an in-memory database fails to open only when memory runs out
    }
    connection->Execute(schema.c_str());
    persistent = false;
    Engine::Log::Error(
        LogLine(serviceName, "cannot keep " + file.string() + " (" + problem + "); nothing is kept after this run"));
}

void ServiceDatabase::InTransaction(const std::function<void()>& work) {
    connection->Execute("BEGIN IMMEDIATE");
    try {
        work();
        connection->Execute("COMMIT");
    } catch (...) {
        // SQLite has already rolled back after some failures (a full disk, for one).
        if (!connection->IsAutocommit()) {
            sqlite3_exec(connection->Handle(), "ROLLBACK", nullptr, nullptr, nullptr);
        }
        throw;
    }
}

} // namespace Services
