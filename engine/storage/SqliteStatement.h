#pragma once
// SqliteStatement: one prepared statement, kept for repeated runs and finalised when the object
// goes.
//
// A run: Bind the parameters, Step until it returns false, Reset. Reset also ends the read
// transaction an unfinished SELECT holds, so callers reset on every path (see StatementRun).

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/storage/SqliteConnection.h"

struct sqlite3_stmt;

namespace Engine {

class SqliteStatement {
public:
    // Compiles `sql` (one statement, parameters written ?1, ?2, ...). Throws SqliteError.
    SqliteStatement(SqliteConnection& connection, std::string_view sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // The binds set parameter `index` (from 1) and throw SqliteError. BindBytes binds a blob whose
    // bytes are not copied: they must stay valid until Reset. BindText binds a copy, as text.
    void BindBytes(int index, std::string_view bytes);
    void BindText(int index, std::string_view text);
    void BindInt64(int index, std::int64_t value);
    void BindDouble(int index, double value);

    // Runs the statement to its next row: true when a row is ready, false when it has finished.
    // Throws SqliteError.
    bool Step();

    // Column `index` (from 0) of the current row, converted by SQLite's rules when stored otherwise
    // (NULL reads as empty or 0).
    std::string ColumnBytes(int index) const;
    std::string ColumnText(int index) const;
    std::int64_t ColumnInt64(int index) const;
    double ColumnDouble(int index) const;

    // Makes the statement ready for another run and drops its bindings.
    void Reset();

private:
    // Throws SqliteError unless `code`, the result of binding parameter `index`, is SQLITE_OK.
    void CheckBind(int code, int index) const;

    SqliteConnection& connection;
    sqlite3_stmt* statement = nullptr;
};

// Resets a statement when it leaves scope, whichever way the run ended.
class StatementRun {
public:
    explicit StatementRun(SqliteStatement& statement) : statement(statement) {}
    ~StatementRun() { statement.Reset(); }
    StatementRun(const StatementRun&) = delete;
    StatementRun& operator=(const StatementRun&) = delete;

private:
    SqliteStatement& statement;
};

} // namespace Engine
