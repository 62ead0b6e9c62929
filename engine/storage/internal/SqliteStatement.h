#pragma once
// SqliteStatement: one prepared statement, kept for repeated runs and finalised when the object
// goes. Internal to engine/storage.
//
// A run: Bind the parameters, Step until it returns false, Reset. Reset also ends the read
// transaction an unfinished SELECT holds, so callers reset on every path (see StatementRun).

#include <sqlite3.h>

#include <string>
#include <string_view>

#include "engine/storage/internal/SqliteConnection.h"

namespace Engine {

class SqliteStatement {
public:
    // Compiles `sql` (one statement, parameters written ?1, ?2, ...). Throws SqliteError.
    SqliteStatement(SqliteConnection& connection, std::string_view sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // Binds `bytes`, exactly as given, as a blob to parameter `index` (from 1). The bytes are not
    // copied: they must stay valid until Reset.
    void BindBytes(int index, std::string_view bytes);

    // Runs the statement to its next row: true when a row is ready, false when it has finished.
    // Throws SqliteError.
    bool Step();

    // The bytes of column `index` (from 0) of the current row.
    std::string ColumnBytes(int index) const;

    // Makes the statement ready for another run and drops its bindings.
    void Reset();

private:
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
