#pragma once
// SqliteConnection: one open SQLite database handle, closed when the object goes. Statements
// prepared on a connection must be destroyed before it.
//
// Threads: the connection has no mutex of its own; its owner uses it from one thread at a time.

#include <string>

struct sqlite3;

namespace Engine {

class SqliteConnection {
public:
    // Opens the file at `path` for reading and writing, creating it when missing (":memory:" opens a
    // private in-memory database). Throws SqliteError when SQLite refuses; extended result codes on.
    explicit SqliteConnection(const std::string& path);
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    // Runs `sql`, one or more statements without parameters, discarding any rows. Throws SqliteError.
    void Execute(const char* sql);

    // Whether closing checkpoints the write-ahead log into the database file and removes the log
    // (SQLite's default). Off, closing leaves every file as it is.
    void SetCheckpointOnClose(bool checkpoint);

    // True when SQLite opened the file read-only (it does so silently when the file is not writable).
    bool IsReadOnly() const;
    // True outside an explicit transaction.
    bool IsAutocommit() const;

    // Throws SqliteError for `code`, with `what` and the connection's latest message.
    [[noreturn]] void Fail(int code, const std::string& what) const;

    // The handle, owned by this object.
    sqlite3* Handle() const { return handle; }

private:
    sqlite3* handle = nullptr;
};

} // namespace Engine
