#include "engine/storage/internal/StoreDatabase.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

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
      // length() of a blob is taken from the record header without reading the blob.
      size(*connection, "SELECT length(value) FROM entries WHERE key = ?1"),
      keysStartingWith(*connection, "SELECT key FROM entries WHERE substr(key, 1, length(?1)) = ?1 ORDER BY key"),
      locate(*connection, "SELECT rowid, length(value) FROM entries WHERE key = ?1"),
      insertZeroes(*connection, "INSERT INTO entries (key, value) VALUES (?1, zeroblob(?2))"),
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

std::optional<std::size_t> StoreDatabase::Size(std::string_view key) {
    StatementRun run(size);
    size.BindBytes(1, key);
    if (!size.Step()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(size.ColumnInt64(0));
}

std::vector<std::string> StoreDatabase::KeysStartingWith(std::string_view prefix) {
    StatementRun run(keysStartingWith);
    keysStartingWith.BindBytes(1, prefix);
    std::vector<std::string> keys;
    while (keysStartingWith.Step()) {
        keys.push_back(keysStartingWith.ColumnBytes(0));
    }
    return keys;
}

namespace {

// An incremental blob handle on the value of one row, closed when the object goes.
class ValueBlob {
public:
    ValueBlob(SqliteConnection& connection, sqlite3_int64 row, bool write) : connection(connection) {
        const int code = sqlite3_blob_open(connection.Handle(), "main", "entries", "value", row, write ? 1 : 0, &blob);
        if (code != SQLITE_OK) {
            sqlite3_blob_close(blob);
            connection.Fail(code, "cannot open a value for copying");
        }
    }
    ~ValueBlob() { sqlite3_blob_close(blob); }
    ValueBlob(const ValueBlob&) = delete;
    ValueBlob& operator=(const ValueBlob&) = delete;

    void Read(std::span<char> piece, std::size_t offset) {
        Check(sqlite3_blob_read(blob, piece.data(), static_cast<int>(piece.size()), static_cast<int>(offset)));
    }
    void Write(std::span<const char> piece, std::size_t offset) {
        Check(sqlite3_blob_write(blob, piece.data(), static_cast<int>(piece.size()), static_cast<int>(offset)));
    }

private:
    void Check(int code) const {
        if (code != SQLITE_OK) {
            connection.Fail(code, "cannot copy a value");
        }
    }

    SqliteConnection& connection;
    sqlite3_blob* blob = nullptr;
};

} // namespace

bool StoreDatabase::Copy(std::string_view from, std::string_view to) {
    if (from == to) {
        return Has(from);
    }
    connection->Execute("BEGIN IMMEDIATE");
    try {
        std::int64_t sourceRow = 0;
        std::int64_t length = 0;
        {
            StatementRun run(locate);
            locate.BindBytes(1, from);
            if (!locate.Step()) {
                connection->Execute("ROLLBACK");
                return false;
            }
            sourceRow = locate.ColumnInt64(0);
            length = locate.ColumnInt64(1);
        }
        {
            StatementRun run(remove);
            remove.BindBytes(1, to);
            remove.Step();
        }
        {
            // The zeroes are written to the file as pages, never held in memory whole.
            StatementRun run(insertZeroes);
            insertZeroes.BindBytes(1, to);
            insertZeroes.BindInt64(2, length);
            insertZeroes.Step();
        }
        const sqlite3_int64 targetRow = sqlite3_last_insert_rowid(connection->Handle());
        {
            ValueBlob source(*connection, sourceRow, false);
            ValueBlob target(*connection, targetRow, true);
            std::vector<char> piece(CopyPieceBytes);
            const auto total = static_cast<std::size_t>(length);
            for (std::size_t offset = 0; offset < total; offset += piece.size()) {
                const std::span<char> part(piece.data(), std::min(piece.size(), total - offset));
                source.Read(part, offset);
                target.Write(part, offset);
            }
        }
        connection->Execute("COMMIT");
        return true;
    } catch (const SqliteError&) {
        RollBackQuietly();
        throw;
    }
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
