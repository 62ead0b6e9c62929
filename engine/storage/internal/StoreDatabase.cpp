#include "engine/storage/internal/StoreDatabase.h"

#include <sqlite3.h>

#include <algorithm>

#include "engine/storage/SqliteError.h"

namespace Engine {

namespace {

// Runs before the statements are prepared, since preparing reads the schema.
void Configure(SqliteConnection& connection, bool file) {
    if (file) {
        // Another copy of the game may hold a lock for the length of one commit.
        sqlite3_busy_timeout(connection.Handle(), 2000);
        // Until the check below passes, closing must not checkpoint a log into a damaged file.
        connection.SetCheckpointOnClose(false);
        // The first statement reads the header: a file that is no database fails here.
        connection.Execute("PRAGMA journal_mode=WAL");
        if (connection.IsReadOnly()) {
            throw SqliteError(SQLITE_READONLY, "the file can only be read");
        }
        connection.Execute("PRAGMA synchronous=FULL");

        SqliteStatement check(connection, "PRAGMA quick_check");
        StatementRun run(check);
        std::string verdict = check.Step() ? check.ColumnBytes(0) : std::string("no verdict");
        if (verdict != "ok") {
            std::replace(verdict.begin(), verdict.end(), '\n', ' '); // one log line
            throw SqliteError(SQLITE_CORRUPT, "quick_check: " + verdict);
        }
    }
    connection.Execute("CREATE TABLE IF NOT EXISTS entries (key BLOB PRIMARY KEY NOT NULL, value BLOB NOT NULL)");
    if (file) {
        connection.SetCheckpointOnClose(true);
    }
}

} // namespace

std::unique_ptr<StoreDatabase> StoreDatabase::OpenFile(const std::filesystem::path& path) {
    return Open(path.string(), true);
}

std::unique_ptr<StoreDatabase> StoreDatabase::OpenMemory() { return Open(":memory:", false); }

std::unique_ptr<StoreDatabase> StoreDatabase::Open(const std::string& path, bool file) {
    auto connection = std::make_unique<SqliteConnection>(path);
    Configure(*connection, file);
    return std::unique_ptr<StoreDatabase>(new StoreDatabase(std::move(connection)));
}

StoreDatabase::StoreDatabase(std::unique_ptr<SqliteConnection> opened)
    : connection(std::move(opened)),
      select(*connection, "SELECT value FROM entries WHERE key = ?1"),
      exists(*connection, "SELECT 1 FROM entries WHERE key = ?1"),
      upsert(*connection, "INSERT INTO entries (key, value) VALUES (?1, ?2) "
                          "ON CONFLICT (key) DO UPDATE SET value = excluded.value"),
      remove(*connection, "DELETE FROM entries WHERE key = ?1"),
      removeAll(*connection, "DELETE FROM entries") {}

std::optional<std::string> StoreDatabase::Get(std::string_view key) {
    StatementRun run(select);
    select.BindBytes(1, key);
    if (!select.Step()) {
        return std::nullopt;
    }
    return select.ColumnBytes(0);
}

bool StoreDatabase::Has(std::string_view key) {
    StatementRun run(exists);
    exists.BindBytes(1, key);
    return exists.Step();
}

void StoreDatabase::Set(std::span<const Entry> entries) {
    connection->Execute("BEGIN IMMEDIATE");
    try {
        for (const auto& [key, value] : entries) {
            StatementRun run(upsert);
            upsert.BindBytes(1, key);
            upsert.BindBytes(2, value);
            upsert.Step();
        }
        connection->Execute("COMMIT");
    } catch (const SqliteError&) {
        RollBackQuietly();
        throw;
    }
}

void StoreDatabase::Delete(std::string_view key) {
    StatementRun run(remove);
    remove.BindBytes(1, key);
    remove.Step();
}

void StoreDatabase::DeleteAll() {
    StatementRun run(removeAll);
    removeAll.Step();
}

void StoreDatabase::RollBackQuietly() {
    // SQLite has already rolled back after some failures (a full disk, for one).
    if (!connection->IsAutocommit()) {
        sqlite3_exec(connection->Handle(), "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

} // namespace Engine
