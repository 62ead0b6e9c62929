#include "engine/storage/DamagedFile.h"

#include <sqlite3.h>

#include <string>

#include "engine/storage/UtcStamp.h"

namespace Engine {

namespace {

constexpr const char* CompanionSuffixes[] = {"-wal", "-shm"};

bool IsTaken(const std::filesystem::path& database) {
    if (std::filesystem::exists(std::filesystem::symlink_status(database))) {
        return true;
    }
    for (const char* suffix : CompanionSuffixes) {
        if (std::filesystem::exists(std::filesystem::symlink_status(database.string() + suffix))) {
            return true;
        }
    }
    return false;
}

} // namespace

std::optional<std::string_view> DamageReason(int code) {
    switch (code & 0xFF) {
    case SQLITE_NOTADB: return "notadb";
    case SQLITE_CORRUPT: return "corrupt";
    default: return std::nullopt;
    }
}

std::filesystem::path MoveDamagedAside(const std::filesystem::path& database, std::string_view reason,
                                       std::chrono::system_clock::time_point when) {
    const std::string stem = database.string() + ".damaged-" + UtcStamp(when) + "-" + std::string(reason);
    std::filesystem::path target = stem;
    for (int number = 2; IsTaken(target); ++number) {
        target = stem + "-" + std::to_string(number);
    }
    // The database goes first, so that a failed rename leaves it with its log.
    std::filesystem::rename(database, target);
    for (const char* suffix : CompanionSuffixes) {
        const std::filesystem::path companion = database.string() + suffix;
        if (std::filesystem::exists(std::filesystem::symlink_status(companion))) {
            std::filesystem::rename(companion, target.string() + suffix);
        }
    }
    return target;
}

} // namespace Engine
