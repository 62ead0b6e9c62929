#pragma once
// Damaged databases: telling damage from other SQLite failures, and moving a damaged file out of
// the way, kept for whoever wants to look at it.

#include <chrono>
#include <filesystem>
#include <optional>
#include <string_view>

namespace Engine {

// "notadb" or "corrupt" when the SQLite result `code` (primary or extended) means the file is
// damaged (SQLITE_NOTADB, SQLITE_CORRUPT); nothing for any other failure.
std::optional<std::string_view> DamageReason(int code);

// Renames `database` to "<name>.damaged-<UTC time as 20261223T071500Z>-<reason>" in the same
// folder (with "-2", "-3", ... added when that name is taken), and its write-ahead log and
// shared-memory files ("-wal", "-shm"), when present, to that name plus the same suffixes, so that
// SQLite still finds them together. Returns the database's new path. Throws
// std::filesystem::filesystem_error when a rename fails; the caller must then not start a fresh
// database under the old name, which would replay a log left behind.
std::filesystem::path MoveDamagedAside(const std::filesystem::path& database, std::string_view reason,
                                       std::chrono::system_clock::time_point when);

} // namespace Engine
