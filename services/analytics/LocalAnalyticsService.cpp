#include "services/analytics/LocalAnalyticsService.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <variant>

#include "engine/core/Log.h"
#include "engine/storage/SqliteStatement.h"

namespace Services {

namespace {

// The parameter's value column has no declared type, so SQLite keeps each value as it was bound;
// `type` says which alternative of AnalyticsValue it was.
constexpr const char* Schema =
    "CREATE TABLE IF NOT EXISTS events (id INTEGER PRIMARY KEY, name TEXT NOT NULL, time INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS parameters (event INTEGER NOT NULL, position INTEGER NOT NULL,"
    " key TEXT NOT NULL, type TEXT NOT NULL, value, PRIMARY KEY (event, position));";

constexpr std::string_view LogPrefix = "Analytics: ";

// Nanoseconds since the epoch, which the file keeps.
std::int64_t ToStored(std::chrono::system_clock::time_point time) {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(time.time_since_epoch()).count();
}

std::chrono::system_clock::time_point FromStored(std::int64_t nanoseconds) {
    return std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::nanoseconds(nanoseconds)));
}

// Binds `value` to parameters `typeIndex` (its type's name) and `typeIndex` + 1.
void BindValue(Engine::SqliteStatement& statement, int typeIndex, const AnalyticsValue& value) {
    std::visit(
        [&](const auto& alternative) {
            using Type = std::decay_t<decltype(alternative)>;
            if constexpr (std::is_same_v<Type, std::string>) {
                statement.BindText(typeIndex, "string");
                statement.BindText(typeIndex + 1, alternative);
            } else if constexpr (std::is_same_v<Type, std::int32_t>) {
                statement.BindText(typeIndex, "int32");
                statement.BindInt64(typeIndex + 1, alternative);
            } else {
                static_assert(std::is_same_v<Type, float>);
                statement.BindText(typeIndex, "float");
                statement.BindDouble(typeIndex + 1, alternative); // a float converts to double exactly
            }
        },
        value);
}

// The value in columns `typeColumn` (its type's name), `typeColumn` + 1 (the value) and
// `typeColumn` + 2 (whether the value is NULL). Throws std::runtime_error for a type this service
// does not write.
AnalyticsValue ReadValue(const Engine::SqliteStatement& row, int typeColumn) {
    const std::string type = row.ColumnText(typeColumn);
    if (type == "string") {
        return row.ColumnText(typeColumn + 1);
    }
    if (type == "int32") {
        return static_cast<std::int32_t>(row.ColumnInt64(typeColumn + 1));
    }
    if (type == "float") {
        // SQLite stores a NaN as NULL.
        if (row.ColumnInt64(typeColumn + 2) != 0) {
            return std::numeric_limits<float>::quiet_NaN();
        }
        return static_cast<float>(row.ColumnDouble(typeColumn + 1));
    }
    throw std::runtime_error("a parameter has the unknown type \"" + type + "\"");
}

} // namespace

LocalAnalyticsService::LocalAnalyticsService(std::filesystem::path directory, std::size_t eventLimit)
    : directory(std::move(directory)), eventLimit(std::max<std::size_t>(eventLimit, 1)) {}

LocalAnalyticsService::~LocalAnalyticsService() {
    if (worker.joinable()) {
        worker.join();
    }
}

void LocalAnalyticsService::Initialise(const std::string& environmentName, InitialisedCallback callback) {
    bool success = false;
    {
        const std::lock_guard lock(mutex);
        switch (startUp) {
        case StartUp::NotStarted:
            waiting.push_back(std::move(callback));
            try {
                worker = std::thread(&LocalAnalyticsService::Start, this, environmentName);
            } catch (...) {
                waiting.clear();
                throw;
            }
            startUp = StartUp::Running;
            return;
        case StartUp::Running: waiting.push_back(std::move(callback)); return;
        case StartUp::Succeeded: success = true; break;
        case StartUp::Failed: success = false; break;
        }
    }
    if (callback) {
        callback(success);
    }
}

void LocalAnalyticsService::Start(const std::string& environmentName) {
    std::unique_ptr<ServiceDatabase> opened;
    if (environmentName.empty()) {
        Engine::Log::Error(std::string(LogPrefix) + "start-up failed: the environment name is empty");
    } else {
        try {
            opened = std::make_unique<ServiceDatabase>(directory, FileName, Schema, "Analytics");
            opened->Connection().Execute("PRAGMA secure_delete=ON");
        } catch (const std::exception& error) {
            Engine::Log::Error(std::string(LogPrefix) + "start-up failed: " + error.what());
        }
    }
    const bool success = opened != nullptr;
    std::vector<InitialisedCallback> callbacks;
    {
        const std::lock_guard lock(mutex);
        if (success) {
            database = std::move(opened);
            environment = environmentName;
            if (deletionRequested) {
                DeleteEvents();
            } else {
                try {
                    database->InTransaction(
                        [this] { DropOldEvents(std::chrono::system_clock::now() - StoredEventLifetime); });
                } catch (const std::exception& error) {
                    Engine::Log::Error(std::string(LogPrefix) + "cannot drop the old events: " + error.what());
                }
            }
        }
        deletionRequested = false;
        startUp = success ? StartUp::Succeeded : StartUp::Failed;
        callbacks.swap(waiting);
    }
    for (const InitialisedCallback& callback : callbacks) {
        if (!callback) {
            continue;
        }
        // Nothing above the worker could catch it: an escaping exception would end the program.
        try {
            callback(success);
        } catch (...) {
            Engine::Log::Exception("an analytics start-up callback", std::current_exception());
        }
    }
}

void LocalAnalyticsService::StartDataCollection() {
    const std::lock_guard lock(mutex);
    collecting = true;
}

void LocalAnalyticsService::StopDataCollection() {
    const std::lock_guard lock(mutex);
    collecting = false;
}

void LocalAnalyticsService::RecordEvent(const std::string& eventName, const AnalyticsParameters& parameters) {
    const std::int64_t time = ToStored(std::chrono::system_clock::now());
    const std::lock_guard lock(mutex);
    if (!collecting || startUp != StartUp::Succeeded) {
        return;
    }
    try {
        database->InTransaction([&] {
            Engine::SqliteConnection& connection = database->Connection();
            std::int64_t id = 0;
            {
                Engine::SqliteStatement event(connection,
                                              "INSERT INTO events (name, time) VALUES (?1, ?2) RETURNING id");
                Engine::StatementRun run(event);
                event.BindText(1, eventName);
                event.BindInt64(2, time);
                event.Step();
                id = event.ColumnInt64(0);
            }
            Engine::SqliteStatement parameter(
                connection, "INSERT INTO parameters (event, position, key, type, value) VALUES (?1, ?2, ?3, ?4, ?5)");
            std::int64_t position = 0;
            for (const auto& [key, value] : parameters) {
                Engine::StatementRun run(parameter);
                parameter.BindInt64(1, id);
                parameter.BindInt64(2, position++);
                parameter.BindText(3, key);
                BindValue(parameter, 4, value);
                parameter.Step();
            }
            DropOldEvents(FromStored(time) - StoredEventLifetime);
        });
    } catch (const std::exception& error) {
        Engine::Log::Error(std::string(LogPrefix) + "cannot record the event \"" + eventName + "\": " + error.what());
    }
}

void LocalAnalyticsService::RequestDataDeletion() {
    const std::lock_guard lock(mutex);
    switch (startUp) {
    case StartUp::NotStarted:
    case StartUp::Running: deletionRequested = true; break;
    case StartUp::Succeeded: DeleteEvents(); break;
    case StartUp::Failed: break; // no file was opened, so none can be cleared
    }
}

void LocalAnalyticsService::DeleteEvents() {
    try {
        database->InTransaction(
            [this] { database->Connection().Execute("DELETE FROM parameters; DELETE FROM events"); });
        // The log still holds the pages as they were before; fold it into the file and empty it.
        database->Connection().Execute("PRAGMA wal_checkpoint(TRUNCATE)");
    } catch (const std::exception& error) {
        Engine::Log::Error(std::string(LogPrefix) + "cannot delete the collected events: " + error.what());
    }
}

void LocalAnalyticsService::DropOldEvents(std::chrono::system_clock::time_point oldest) {
    Engine::SqliteConnection& connection = database->Connection();
    Engine::SqliteStatement events(connection,
                                   "DELETE FROM events WHERE time < ?1 OR id <= (SELECT id FROM events"
                                   " ORDER BY id DESC LIMIT 1 OFFSET ?2)");
    {
        Engine::StatementRun run(events);
        events.BindInt64(1, ToStored(oldest));
        events.BindInt64(2, static_cast<std::int64_t>(eventLimit));
        events.Step();
    }
    if (sqlite3_changes(connection.Handle()) > 0) {
        connection.Execute("DELETE FROM parameters WHERE event NOT IN (SELECT id FROM events)");
    }
}

bool LocalAnalyticsService::IsInitialised() const {
    const std::lock_guard lock(mutex);
    return startUp == StartUp::Succeeded;
}

bool LocalAnalyticsService::IsCollectingData() const {
    const std::lock_guard lock(mutex);
    return collecting;
}

std::string LocalAnalyticsService::Environment() const {
    const std::lock_guard lock(mutex);
    return environment;
}

std::vector<StoredAnalyticsEvent> LocalAnalyticsService::StoredEvents() const {
    const std::lock_guard lock(mutex);
    std::vector<StoredAnalyticsEvent> events;
    if (startUp != StartUp::Succeeded) {
        return events;
    }
    try {
        Engine::SqliteStatement rows(database->Connection(),
                                     "SELECT e.id, e.name, e.time, p.event IS NOT NULL, p.key, p.type, p.value,"
                                     " p.value IS NULL FROM events AS e LEFT JOIN parameters AS p ON p.event = e.id"
                                     " ORDER BY e.id, p.position");
        Engine::StatementRun run(rows);
        std::optional<std::int64_t> current;
        while (rows.Step()) {
            const std::int64_t id = rows.ColumnInt64(0);
            if (id != current) {
                current = id;
                events.push_back(StoredAnalyticsEvent{rows.ColumnText(1), {}, FromStored(rows.ColumnInt64(2))});
            }
            if (rows.ColumnInt64(3) == 0) {
                continue; // an event without parameters
            }
            events.back().parameters.Add(rows.ColumnText(4), ReadValue(rows, 5));
        }
    } catch (const std::exception& error) {
        Engine::Log::Error(std::string(LogPrefix) + "cannot read the stored events: " + error.what());
        events.clear();
    }
    return events;
}

} // namespace Services
