#include "engine/storage/internal/SqliteStatement.h"

#include "engine/storage/internal/SqliteError.h"

namespace Engine {

SqliteStatement::SqliteStatement(SqliteConnection& connection, std::string_view sql) : connection(connection) {
    const int code = sqlite3_prepare_v3(connection.Handle(), sql.data(), static_cast<int>(sql.size()),
                                        SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    if (code != SQLITE_OK) {
        connection.Fail(code, "cannot prepare \"" + std::string(sql) + "\"");
    }
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(statement); }

void SqliteStatement::BindBytes(int index, std::string_view bytes) {
    // A null pointer would bind SQL NULL; an empty value is a zero-length blob.
    const char* data = bytes.empty() ? "" : bytes.data();
    const int code = sqlite3_bind_blob64(statement, index, data, bytes.size(), SQLITE_STATIC);
    if (code != SQLITE_OK) {
        connection.Fail(code, "cannot bind parameter " + std::to_string(index));
    }
}

bool SqliteStatement::Step() {
    const int code = sqlite3_step(statement);
    if (code == SQLITE_ROW) {
        return true;
    }
    if (code != SQLITE_DONE) {
        connection.Fail(code, "\"" + std::string(sqlite3_sql(statement)) + "\" failed");
    }
    return false;
}

std::string SqliteStatement::ColumnBytes(int index) const {
    const void* data = sqlite3_column_blob(statement, index);
    const int size = sqlite3_column_bytes(statement, index);
    if (data == nullptr) {
        return {};
    }
    return std::string(static_cast<const char*>(data), static_cast<std::size_t>(size));
}

void SqliteStatement::Reset() {
    // The run's error, if any, was thrown by Step already.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
}

} // namespace Engine
