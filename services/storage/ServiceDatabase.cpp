#include "services/storage/ServiceDatabase.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <new>
#include <stdexcept>
#include <system_error>
#include <vector>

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

// A file that is a sound database, but another program's: its tables are not the service's.
class ForeignDatabase : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Every table of `connection` but SQLite's own, with its column names in order.
std::map<std::string, std::vector<std::string>> Tables(Engine::SqliteConnection& connection) {
    std::map<std::string, std::vector<std::string>> tables;
    Engine::SqliteStatement rows(connection,
                                 "SELECT t.name, c.name FROM sqlite_schema AS t, pragma_table_info(t.name) AS c"
                                 " WHERE t.type = 'table' AND t.name NOT LIKE 'sqlite!_%' ESCAPE '!'"
                                 " ORDER BY t.name, c.cid");
    Engine::StatementRun run(rows);
    while (rows.Step()) {
        tables[rows.ColumnText(0)].push_back(rows.ColumnText(1));
    }
    return tables;
}

std::string Joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) {
        text += (text.empty() ? "" : ", ") + name;
    }
    return text;
}

// Throws ForeignDatabase when the file already has tables and none of the schema's, or one of the
// schema's tables lacks a column the schema gives it. A file without tables, or with only some of
// the schema's tables (an earlier version's), is the service's: the schema then adds what is missing.
void CheckTablesAreTheService(Engine::SqliteConnection& connection, const std::string& schema) {
    const auto found = Tables(connection);
    if (found.empty()) {
        return;
    }
    Engine::SqliteConnection blank(":memory:");
    blank.Execute(schema.c_str());
    bool shared = false;
    for (const auto& [table, columns] : Tables(blank)) {
        const auto existing = found.find(table);
        if (existing == found.end()) {
            continue;
        }
        shared = true;
        for (const std::string& column : columns) {
            if (std::find(existing->second.begin(), existing->second.end(), column) == existing->second.end()) {
                throw ForeignDatabase("its table \"" + table + "\" has the columns " + Joined(existing->second) +
                                      ", not " + Joined(columns));
            }
        }
    }
    if (!shared) {
        std::vector<std::string> names;
        for (const auto& entry : found) {
            names.push_back(entry.first);
        }
        throw ForeignDatabase("it holds other tables (" + Joined(names) + ")");
    }
}

// Opens and checks the file, then runs the schema. Throws Engine::SqliteError, or ForeignDatabase.
std::unique_ptr<Engine::SqliteConnection> OpenFile(const std::filesystem::path& file, const std::string& schema) {
    auto connection = std::make_unique<Engine::SqliteConnection>(file.string());
    // Another copy of the game may hold a lock for the length of one commit.
    sqlite3_busy_timeout(connection->Handle(), 2000);
    // Until the check below passes, closing must not checkpoint a log into a damaged file.
    connection->SetCheckpointOnClose(false);
    // The first statement reads the header: a file that is no database fails here. Another
    // program's database is refused before anything is written to it.
    CheckTablesAreTheService(*connection, schema);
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
        StartAgainBeside(file, *reason, "damaged: " + std::string(failure.what()), schema, serviceName);
    } catch (const ForeignDatabase& foreign) {
        StartAgainBeside(file, "foreign", "not this service's database: " + std::string(foreign.what()), schema,
                         serviceName);
    }
}

void ServiceDatabase::StartAgainBeside(const std::filesystem::path& file, std::string_view reason,
                                       const std::string& problem, const std::string& schema,
                                       std::string_view serviceName) {
    std::filesystem::path moved;
    try {
        moved = Engine::MoveDamagedAside(file, reason, std::chrono::system_clock::now());
    } catch (const std::filesystem::filesystem_error& renaming) {
        UseMemory(file, problem + "; it cannot be moved aside: " + renaming.code().message(), schema, serviceName);
        return;
    }
    Engine::SyncDirectory(file.parent_path());
    try {
        connection = OpenFile(file, schema);
    } catch (const std::exception& reopening) {
        UseMemory(file,
                  problem + "; moved to " + moved.string() + ", but no new file can be started: " + reopening.what(),
                  schema, serviceName);
        return;
    }
    persistent = true;
    Engine::SyncDirectory(file.parent_path());
    Engine::Log::Error(LogLine(serviceName, file.string() + " is " + problem + "; moved to " + moved.string() +
                                                "; starting an empty one"));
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
