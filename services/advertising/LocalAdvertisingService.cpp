#include "services/advertising/LocalAdvertisingService.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/core/Log.h"
#include "engine/storage/SqliteStatement.h"

namespace Services {

namespace {

constexpr const char* Schema =
    "CREATE TABLE IF NOT EXISTS settings (id INTEGER PRIMARY KEY, category TEXT NOT NULL, key TEXT NOT NULL,"
    " value TEXT NOT NULL, UNIQUE (category, key));";

constexpr std::string_view LogPrefix = "Advertising: ";

bool IsGameId(const std::string& gameId) {
    return gameId.size() == 7 && std::all_of(gameId.begin(), gameId.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

LocalAdvertisingService::LocalAdvertisingService(const std::filesystem::path& directory)
    : worker(directory, std::string(FileName), Schema, "Advertising") {}

void LocalAdvertisingService::Pump() { answers.Deliver(); }

void LocalAdvertisingService::SetPrivacySetting(const std::string& category, const std::string& key,
                                                const std::string& value) {
    worker.Post([category, key, value](ServiceDatabase& database) {
        try {
            // The id, which orders the settings, is kept when a value is replaced.
            Engine::SqliteStatement store(database.Connection(),
                                          "INSERT INTO settings (category, key, value) VALUES (?1, ?2, ?3)"
                                          " ON CONFLICT (category, key) DO UPDATE SET value = excluded.value");
            store.BindText(1, category);
            store.BindText(2, key);
            store.BindText(3, value);
            store.Step();
        } catch (const std::exception& error) {
            Engine::Log::Error(std::string(LogPrefix) + "cannot store the privacy setting " + category + "/" + key +
                               ": " + error.what());
        }
    });
}

void LocalAdvertisingService::Initialise(const std::string& gameId, bool testMode, InitialisedCallback callback) {
    const bool success = IsGameId(gameId);
    std::string message;
    if (success) {
        ++initialisationCount;
        this->testMode = testMode;
    } else {
        message = "The game identifier must be seven decimal digits, not \"" + gameId + "\"";
    }
    answers.Queue([callback = std::move(callback), success, message = std::move(message)] {
        if (callback) {
            callback(success, message);
        }
    });
}

std::vector<PrivacySetting> LocalAdvertisingService::PrivacySettings() {
    return worker
        .Submit([](ServiceDatabase& database) {
            std::vector<PrivacySetting> settings;
            try {
                Engine::SqliteStatement rows(database.Connection(),
                                             "SELECT category, key, value FROM settings ORDER BY id");
                while (rows.Step()) {
                    settings.push_back(PrivacySetting{rows.ColumnText(0), rows.ColumnText(1), rows.ColumnText(2)});
                }
            } catch (const std::exception& error) {
                Engine::Log::Error(std::string(LogPrefix) + "cannot read the privacy settings: " + error.what());
                settings.clear();
            }
            return settings;
        })
        .get();
}

} // namespace Services
