#include "engine/storage/SqliteConnection.h"

#include <sqlite3.h>

#include "engine/storage/SqliteError.h"

namespace Engine {

SqliteConnection::SqliteConnection(const std::string& path) {
    // Each owner serialises its use of the connection, so SQLite's own mutex would only cost.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    const int code = sqlite3_open_v2(path.c_str(), &handle, flags, nullptr);
    if (code != SQLITE_OK) {
        // A failed open still allocates a handle (unless memory ran out), which carries the message.
        const std::string message = handle != nullptr ? sqlite3_errmsg(handle) : sqlite3_errstr(code);
        sqlite3_close(handle);
        handle = nullptr;
        throw SqliteError(code, message);
    }
    sqlite3_extended_result_codes(handle, 1);
}

SqliteConnection::~SqliteConnection() { sqlite3_close(handle); }

void SqliteConnection::Execute(const char* sql) {
    char* message = nullptr;
    const int code = sqlite3_exec(handle, sql, nullptr, nullptr, &message);
    if (code != SQLITE_OK) {
        const std::string text = message != nullptr ? message : sqlite3_errstr(code);
        sqlite3_free(message);
        throw SqliteError(code, text);
    }
}

void SqliteConnection::SetCheckpointOnClose(bool checkpoint) {
    sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, checkpoint ? 0 : 1, nullptr);
}

bool SqliteConnection::IsReadOnly() const { return sqlite3_db_readonly(handle, "main") == 1; }

bool SqliteConnection::IsAutocommit() const { return sqlite3_get_autocommit(handle) != 0; }

void SqliteConnection::Fail(int code, const std::string& what) const {
    throw SqliteError(code, what + ": " + sqlite3_errmsg(handle));
}

} // namespace Engine
