#include "engine/storage/SqliteStatement.h"

#include <sqlite3.h>

#include "engine/storage/SqliteError.h"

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
    CheckBind(sqlite3_bind_blob64(statement, index, data, bytes.size(), SQLITE_STATIC), index);
}

void SqliteStatement::BindText(int index, std::string_view text) {
    const char* data = text.empty() ? "" : text.data();
    CheckBind(sqlite3_bind_text64(statement, index, data, text.size(), SQLITE_TRANSIENT, SQLITE_UTF8), index);
}

void SqliteStatement::BindInt64(int index, std::int64_t value) {
    CheckBind(sqlite3_bind_int64(statement, index, value), index);
}

void SqliteStatement::BindDouble(int index, double value) {
    CheckBind(sqlite3_bind_double(statement, index, value), index);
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

std::string SqliteStatement::ColumnText(int index) const {
    // The size is asked after the text, as SQLite requires, so that it counts the converted form.
    const unsigned char* text = sqlite3_column_text(statement, index);
    const int size = sqlite3_column_bytes(statement, index);
    if (text == nullptr) {
        return {};
    }
    return std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(size));
}

std::int64_t SqliteStatement::ColumnInt64(int index) const { return sqlite3_column_int64(statement, index); }

double SqliteStatement::ColumnDouble(int index) const { return sqlite3_column_double(statement, index); }

void SqliteStatement::Reset() {
    // The run's error, if any, was thrown by Step already.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
}

void SqliteStatement::CheckBind(int code, int index) const {
    if (code != SQLITE_OK) {
        connection.Fail(code, "cannot bind parameter " + std::to_string(index));
    }
}

} // namespace Engine
