#pragma once
// SqliteError: a failed SQLite call, with its result code.

#include <stdexcept>
#include <string>

namespace Engine {

class SqliteError : public std::runtime_error {
public:
    // `code` is the (extended) result code; `message` says what failed, in SQLite's words.
    SqliteError(int code, const std::string& message) : std::runtime_error(message), code(code) {}

    // The extended result code; its low byte is the primary code (SQLITE_CORRUPT, ...).
    int Code() const { return code; }

private:
    int code;
};

} // namespace Engine
