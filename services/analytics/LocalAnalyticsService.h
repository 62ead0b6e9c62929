#pragma once
// LocalAnalyticsService: the analytics service kept on this device, in its own SQLite file
// (FileName) in the data directory, where it keeps the events recorded while data collection is on.
//
// Start-up: the first Initialise starts a worker thread that opens the file (see ServiceDatabase: a
// damaged file is moved aside, an unusable folder leaves the events in memory for the run) and ends
// start-up, failing it for an empty environment name; the worker then runs the waiting callbacks, in
// the order given. A later Initialise only adds its callback: run on the worker while start-up is
// under way, or at once on the caller's thread when it has already ended.
//
// The file is a queue of events never sent, bounded as a client's queue is: it keeps the newest
// `eventLimit` events (StoredEventLimit unless the owner asks otherwise), dropping the oldest as
// each new one comes, and drops events older than StoredEventLifetime when it opens. A deletion
// overwrites what it deletes (SQLite's secure delete) and empties the write-ahead log, so nothing
// deleted stays readable in either file.
//
// Events recorded before start-up has succeeded, or while collection is off, are dropped. Data
// collection is off at construction and is not kept from one run to the next. A deletion requested
// before start-up has ended is carried out as soon as the file is open.
//
// Threads: every member may be called from any thread; one mutex guards the state and the file.

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "services/analytics/IAnalyticsService.h"
#include "services/analytics/StoredAnalyticsEvent.h"
#include "services/storage/ServiceDatabase.h"

namespace Services {

class LocalAnalyticsService final : public IAnalyticsService {
public:
    static constexpr std::string_view FileName = "analytics.sqlite";
    // About 250 games' events (a game sends three or four), some 200 KiB of file.
    static constexpr std::size_t StoredEventLimit = 1000;
    static constexpr std::chrono::days StoredEventLifetime{30};

    // The service for the file in `directory` (the game's data directory), keeping at most
    // `eventLimit` events (at least 1); nothing is opened until Initialise.
    explicit LocalAnalyticsService(std::filesystem::path directory, std::size_t eventLimit = StoredEventLimit);
    // Waits for the worker to end.
    ~LocalAnalyticsService() override;
    LocalAnalyticsService(const LocalAnalyticsService&) = delete;
    LocalAnalyticsService& operator=(const LocalAnalyticsService&) = delete;

    // Throws std::system_error when the worker cannot be started; the service is then as before.
    void Initialise(const std::string& environmentName, InitialisedCallback callback) override;
    void StartDataCollection() override;
    void StopDataCollection() override;
    // A failure to store the event is one error line in the engine log.
    void RecordEvent(const std::string& eventName, const AnalyticsParameters& parameters) override;
    // Deletes the events of earlier runs too; data collection stays as it is.
    void RequestDataDeletion() override;

    // True once start-up has ended successfully.
    bool IsInitialised() const;
    bool IsCollectingData() const;
    // The environment name of the successful start-up; empty before.
    std::string Environment() const;
    // The events kept, oldest first, those of earlier runs included; none before start-up has
    // succeeded.
    std::vector<StoredAnalyticsEvent> StoredEvents() const;

private:
    enum class StartUp { NotStarted, Running, Succeeded, Failed };

    // The worker: opens the file, ends start-up and runs the waiting callbacks.
    void Start(const std::string& environmentName);
    // Deletes every event; the mutex is held and the file open.
    void DeleteEvents();
    // Deletes the events beyond the newest `eventLimit` and those recorded before `oldest`, with
    // their parameters; inside a transaction, the mutex held. Throws Engine::SqliteError.
    void DropOldEvents(std::chrono::system_clock::time_point oldest);

    const std::filesystem::path directory;
    const std::size_t eventLimit;
    mutable std::mutex mutex;
    StartUp startUp = StartUp::NotStarted;
    std::unique_ptr<ServiceDatabase> database;
    std::string environment;
    bool collecting = false;
    bool deletionRequested = false;
    std::vector<InitialisedCallback> waiting;
    std::thread worker;
};

} // namespace Services
