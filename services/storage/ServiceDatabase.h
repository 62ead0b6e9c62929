#pragma once
// ServiceDatabase: a local service's own SQLite file, opened with the service's schema.
//
// Storage: write-ahead log with synchronous=FULL, so every commit is on disk when it returns, and the
// folder synced when a file is created or moved, so that its name is too. A file
// that is not a database or fails the integrity check at opening is moved aside with
// Engine::MoveDamagedAside ("<file>.damaged-<UTC time>-<notadb|corrupt>", with its "-wal" and
// "-shm") and an empty one started; so is a sound database that is not the service's (it has tables,
// but none of the schema's, or one of them lacks a column the schema gives it: reason "foreign"),
// which is never written to; when no file can be kept (the folder cannot be made or written,
// the damaged file cannot be moved), the database lives in memory for the run. Each of these is one
// error line in the engine log.
//
// Threads: the owner uses it from one thread at a time.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/storage/SqliteConnection.h"

namespace Services {

class ServiceDatabase {
public:
    // Opens `directory`/`fileName`, creating both when missing, and runs `schema` (statements without
    // parameters, such as CREATE TABLE IF NOT EXISTS) on it. `serviceName` begins the log lines
    // ("Game service").
    ServiceDatabase(const std::filesystem::path& directory, std::string_view fileName, const std::string& schema,
                    std::string_view serviceName);
    ServiceDatabase(const ServiceDatabase&) = delete;
    ServiceDatabase& operator=(const ServiceDatabase&) = delete;

    // False when the database fell back to memory: nothing outlives the process.
    bool IsPersistent() const { return persistent; }

    Engine::SqliteConnection& Connection() { return *connection; }

    // Runs `work` in one transaction, committed when it returns; rolled back when it throws, and the
    // exception passed on. Throws Engine::SqliteError when the transaction cannot begin or commit.
    void InTransaction(const std::function<void()>& work);

private:
    // Moves `file`, which is unusable for `problem`, aside under `reason` and starts an empty one
    // (in memory when that fails); logs one line.
    void StartAgainBeside(const std::filesystem::path& file, std::string_view reason, const std::string& problem,
                          const std::string& schema, std::string_view serviceName);
    // Starts the in-memory database after `problem` with `file`; logs one line.
    void UseMemory(const std::filesystem::path& file, const std::string& problem, const std::string& schema,
                   std::string_view serviceName);

    std::unique_ptr<Engine::SqliteConnection> connection;
    bool persistent = false;
};

} // namespace Services
