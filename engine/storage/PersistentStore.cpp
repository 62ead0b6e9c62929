#include "engine/storage/PersistentStore.h"

#include <pwd.h>
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <cstdlib>
#include <new>
#include <system_error>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/storage/DamagedFile.h"
#include "engine/storage/SqliteError.h"
#include "engine/storage/SyncDirectory.h"
#include "engine/storage/internal/StoreDatabase.h"

namespace Engine {

namespace {

PersistentStore*& CurrentStore() {
    static PersistentStore* current = nullptr;
    return current;
}

constexpr std::string_view LogPrefix = "Persistent store: ";
constexpr std::string_view InMemoryOnly =
    "; the game keeps its data in memory only, so progress will not be kept after it closes";

std::filesystem::path HomeDirectory() {
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return home;
    }
    const long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
        found->pw_dir != nullptr) {
        return found->pw_dir;
    }
    return {};
}

template <class Number>
std::optional<Number> ParseNumber(const std::string& text) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return number;
}

template <class Number>
std::string FormatNumber(Number number) {
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, number);
    return std::string(text, result.ptr);
}

} // namespace

std::filesystem::path PersistentStore::DefaultDataDirectory() {
    // The XDG base-directory rules ignore a relative path.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && *data == '/') {
        return std::filesystem::path(data) / "zemlo";
    }
    return HomeDirectory() / ".local" / "share" / "zemlo";
}

PersistentStore::PersistentStore(const std::filesystem::path& directory) {
    std::error_code error;
    // An absolute path also keeps SQLite from reading a name such as "file:x" as a URI.
    this->directory = std::filesystem::absolute(directory, error);
    if (error) {
        this->directory = directory;
    }
    file = this->directory / FileName;
    Open();
}

PersistentStore::~PersistentStore() {
    if (CurrentStore() == this) {
        CurrentStore() = nullptr;
    }
}

void PersistentStore::MakeCurrent() { CurrentStore() = this; }

bool PersistentStore::HasCurrent() { return CurrentStore() != nullptr; }

PersistentStore& PersistentStore::Current() {
    if (CurrentStore() == nullptr) {
        throw InvalidOperationError("No persistent store is current");
    }
    return *CurrentStore();
}

void PersistentStore::Open() {
    std::error_code error;
    const bool createdDirectory = std::filesystem::create_directories(directory, error);
    if (error) {
        UseMemory("cannot create the data directory " + directory.string() + " (" + error.message() + ")");
        return;
    }
    if (createdDirectory) {
        SyncDirectory(directory.parent_path());
    }
    const bool newFile = !std::filesystem::exists(file, error);
    try {
        database = StoreDatabase::OpenFile(file);
        persistent = true;
    } catch (const SqliteError& failure) {
        if (const auto reason = DamageReason(failure.Code())) {
            ReplaceDamaged(*reason, failure.what());
        } else {
            UseMemory("cannot open " + file.string() + " (" + failure.what() + ")");
        }
        return;
    }
    if (newFile) {
        SyncDirectory(directory);
    }
}

void PersistentStore::ReplaceDamaged(std::string_view reason, const std::string& problem) {
    const std::string damaged = file.string() + " is damaged (" + problem + ")";
    std::filesystem::path aside;
    try {
        aside = MoveDamagedAside(file, reason, std::chrono::system_clock::now());
    } catch (const std::filesystem::filesystem_error& failure) {
        UseMemory(damaged + " and cannot be moved aside (" + failure.code().message() + ")");
        return;
    }
    SyncDirectory(directory);
    const std::string moved = damaged + "; it was moved to " + aside.string();
    try {
        database = StoreDatabase::OpenFile(file);
        persistent = true;
    } catch (const SqliteError& failure) {
        UseMemory(moved + ", but no new store can be started (" + failure.what() + ")");
        return;
    }
    SyncDirectory(directory);
    Log::Error(std::string(LogPrefix) + moved + " and an empty store was started");
}

void PersistentStore::UseMemory(const std::string& message) {
    try {
        database = StoreDatabase::OpenMemory();
    } catch (const SqliteError&) {
        throw std::bad_alloc(); // an in-memory database fails only when memory runs out
    }
    persistent = false;
    Log::Error(std::string(LogPrefix) + message + std::string(InMemoryOnly));
}

template <class Operation>
bool PersistentStore::Run(std::string_view action, std::string_view keys, Operation&& operation) {
    for (bool retried = false;; retried = true) {
        try {
            operation(*database);
            return true;
        } catch (const SqliteError& failure) {
            const auto reason = DamageReason(failure.Code());
            if (!reason || !persistent || retried) {
                std::string line = std::string(LogPrefix) + "cannot " + std::string(action);
                if (!keys.empty()) {
                    line += " \"" + std::string(keys) + "\"";
                }
                Log::Error(line + " (" + failure.what() + ")");
                return false;
            }
            database->LeaveFilesOnClose();
            database.reset();
            persistent = false;
            ReplaceDamaged(*reason, failure.what());
        }
    }
}

std::optional<std::string> PersistentStore::GetString(std::string_view key) {
    std::optional<std::string> value;
    Run("read", key, [&](StoreDatabase& store) { value = store.Get(key); });
    return value;
}

std::string PersistentStore::GetString(std::string_view key, std::string_view defaultValue) {
    std::optional<std::string> value = GetString(key);
    return value ? std::move(*value) : std::string(defaultValue);
}

void PersistentStore::SetString(std::string_view key, std::string_view value) {
    const StoreDatabase::Entry entry{key, value};
    Run("save", key, [&](StoreDatabase& store) { store.Set({&entry, 1}); });
}

void PersistentStore::SetStrings(std::initializer_list<std::pair<std::string_view, std::string_view>> entries) {
    std::string keys;
    for (const auto& entry : entries) {
        keys += (keys.empty() ? "" : "\", \"") + std::string(entry.first);
    }
    Run("save", keys, [&](StoreDatabase& store) { store.Set({entries.begin(), entries.size()}); });
}

bool PersistentStore::HasKey(std::string_view key) {
    bool found = false;
    Run("read", key, [&](StoreDatabase& store) { found = store.Has(key); });
    return found;
}

std::optional<std::size_t> PersistentStore::ValueSize(std::string_view key) {
    std::optional<std::size_t> size;
    Run("read", key, [&](StoreDatabase& store) { size = store.Size(key); });
    return size;
}

std::vector<std::string> PersistentStore::KeysStartingWith(std::string_view prefix) {
    std::vector<std::string> keys;
    Run("list the keys starting with", prefix, [&](StoreDatabase& store) { keys = store.KeysStartingWith(prefix); });
    return keys;
}

bool PersistentStore::CopyValue(std::string_view from, std::string_view to) {
    bool copied = false;
    const std::string keys = std::string(from) + "\" to \"" + std::string(to);
    Run("copy", keys, [&](StoreDatabase& store) { copied = store.Copy(from, to); });
    return copied;
}

void PersistentStore::DeleteKey(std::string_view key) {
    Run("delete", key, [&](StoreDatabase& store) { store.Delete(key); });
}

void PersistentStore::DeleteAll() {
    Run("delete every key", {}, [](StoreDatabase& store) { store.DeleteAll(); });
}

int PersistentStore::GetInt(std::string_view key, int defaultValue) {
    const std::optional<std::string> text = GetString(key);
    return text ? ParseNumber<int>(*text).value_or(defaultValue) : defaultValue;
}

void PersistentStore::SetInt(std::string_view key, int value) { SetString(key, FormatNumber(value)); }

float PersistentStore::GetFloat(std::string_view key, float defaultValue) {
    const std::optional<std::string> text = GetString(key);
    return text ? ParseNumber<float>(*text).value_or(defaultValue) : defaultValue;
}

void PersistentStore::SetFloat(std::string_view key, float value) { SetString(key, FormatNumber(value)); }

} // namespace Engine
