#pragma once
// Moving a damaged database out of the way, keeping it for whoever wants to look at it.
// Internal to engine/storage.

#include <chrono>
#include <filesystem>
#include <string_view>

namespace Engine {

// Renames `database` to "<name>.damaged-<UTC time as 20261223T071500Z>-<reason>" in the same
// folder (with "-2", "-3", ... added when that name is taken), and its write-ahead log and
// shared-memory files ("-wal", "-shm"), when present, to that name plus the same suffixes, so that
// SQLite still finds them together. Returns the database's new path. Throws
// std::filesystem::filesystem_error when a rename fails.
std::filesystem::path MoveDamagedAside(const std::filesystem::path& database, std::string_view reason,
                                       std::chrono::system_clock::time_point when);

} // namespace Engine
