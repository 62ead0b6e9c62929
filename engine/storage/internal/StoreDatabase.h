#pragma once
// StoreDatabase: the store's one table, `entries (key, value)`, in a SQLite database, reached
// through statements prepared once. Keys and values are blobs, so any bytes are kept verbatim
// (embedded NUL, text that is not UTF-8). Internal to engine/storage: every method throws
// SqliteError; what a failure means for the game is PersistentStore's business.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/storage/SqliteConnection.h"
#include "engine/storage/SqliteStatement.h"

namespace Engine {

class StoreDatabase {
public:
    using Entry = std::pair<std::string_view, std::string_view>;

    // Opens the file at `path`, creating it when missing, in write-ahead-log mode with every commit
    // synced to disk (synchronous=FULL), and checks it (PRAGMA quick_check: a failed check is
    // thrown as SQLITE_CORRUPT). A file SQLite can only read is refused with SQLITE_READONLY.
    static std::unique_ptr<StoreDatabase> OpenFile(const std::filesystem::path& path);
    // A database that lives in memory only.
    static std::unique_ptr<StoreDatabase> OpenMemory();

    std::optional<std::string> Get(std::string_view key);
    bool Has(std::string_view key);
    // The byte length of the value of `key`, read from the row's header: the value stays on disk.
    std::optional<std::size_t> Size(std::string_view key);
    // The keys that start with `prefix`, in ascending byte order.
    std::vector<std::string> KeysStartingWith(std::string_view prefix);
    // Copies the value of `from` to `to` (replacing what `to` held) in one committed transaction,
    // through SQLite's incremental blob I/O in pieces of CopyPieceBytes, so that no more than one
    // piece of the value is in memory at a time. False when `from` has no value.
    bool Copy(std::string_view from, std::string_view to);
    // Writes every entry (inserting or replacing) in one committed transaction.
    void Set(std::span<const Entry> entries);
    void Delete(std::string_view key);
    void DeleteAll();

    // Closing leaves the files exactly as they are (no checkpoint of the write-ahead log), so that
    // a damaged database can be moved aside whole.
    void LeaveFilesOnClose() { connection->SetCheckpointOnClose(false); }

private:
    // Opens and configures the connection, then prepares the statements on it.
    static std::unique_ptr<StoreDatabase> Open(const std::string& path, bool file);
    explicit StoreDatabase(std::unique_ptr<SqliteConnection> connection);
    // Rolls back the explicit transaction that is still open after a failure, if any.
    void RollBackQuietly();

    static constexpr std::size_t CopyPieceBytes = std::size_t{64} << 10;

    std::unique_ptr<SqliteConnection> connection; // declared first: outlives the statements
    SqliteStatement select;
    SqliteStatement exists;
    SqliteStatement size;
    SqliteStatement keysStartingWith;
    SqliteStatement locate;
    SqliteStatement insertZeroes;
    SqliteStatement upsert;
    SqliteStatement remove;
    SqliteStatement removeAll;
};

} // namespace Engine
