/*
 * Runs the analytics service against a real database file in the test's directory and checks what
 * survives start-up, reopening, deletion, damage, the event limit and expiry. Start-up ends on
 * another thread, so the tests block on a promise until its callback has run; events recorded
 * before that are expected to be dropped. Persistence is checked by destroying one service and
 * opening a second on the same directory, so that what it returns can only have come from the
 * file. Where the service's own view is not enough, the tests open the file directly with SQL or
 * read its raw bytes.
 */
#include "services/analytics/LocalAnalyticsService.h"

#include "engine/storage/SqliteConnection.h"
#include "engine/storage/SqliteStatement.h"
#include "tests/services/ServiceTest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <variant>
#include <vector>

namespace {

using Services::AnalyticsParameters;
using Services::LocalAnalyticsService;
using Services::StoredAnalyticsEvent;

// The defaults are also what a timed-out wait returns: failure, and a thread id that belongs to no
// running thread.
struct StartUpAnswer {
    bool success = false;
    std::thread::id thread;
};

class LocalAnalyticsServiceTest : public ServicesTests::ServiceTest {
protected:
    // Where the answer to one Initialise arrives, from whichever thread runs the callback.
    class Answer {
    public:
        LocalAnalyticsService::InitialisedCallback Callback() {
            // The lambda holds its own reference to the promise rather than to the Answer, so a
            // callback that arrives after the Answer is gone still has a valid promise to set. A
            // promise takes one value, so a second call of the same callback would throw.
            return [promise = promise](bool success) { promise->set_value({success, std::this_thread::get_id()}); };
        }
        // Waits for the answer; fails the test when none comes within a minute.
        StartUpAnswer Wait() {
            // The wait is bounded so that a callback which never comes fails the test instead of
            // hanging the run.
            if (future.wait_for(std::chrono::minutes(1)) != std::future_status::ready) {
                ADD_FAILURE() << "the start-up callback was never called";
                return {};
            }
            // Taking the value leaves the future invalid, so Wait can be called once per Answer,
            // and IsReady only before it.
            return future.get();
        }
        // A zero-length wait polls the state without blocking.
        bool IsReady() const { return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }

    private:
        std::shared_ptr<std::promise<StartUpAnswer>> promise = std::make_shared<std::promise<StartUpAnswer>>();
        // Must stay declared after the promise: members are initialised in declaration order, and
        // this one is made from it.
        std::future<StartUpAnswer> future = promise->get_future();
    };

    // Initialises `service` and waits for the end of its start-up.
    static StartUpAnswer Start(LocalAnalyticsService& service, const std::string& environment = "production") {
        Answer answer;
        service.Initialise(environment, answer.Callback());
        return answer.Wait();
    }

    // A service on the test's folder, started, collecting data.
    std::unique_ptr<LocalAnalyticsService> Collecting() {
        auto service = std::make_unique<LocalAnalyticsService>(directory);
        // EXPECT rather than ASSERT, because ASSERT returns without a value and this function has
        // to return the service.
        EXPECT_TRUE(Start(*service).success);
        service->StartDataCollection();
        return service;
    }

    static std::vector<std::string> Names(const std::vector<StoredAnalyticsEvent>& events) {
        std::vector<std::string> names;
        for (const StoredAnalyticsEvent& event : events) {
            names.push_back(event.name);
        }
        return names;
    }
};

TEST_F(LocalAnalyticsServiceTest, StartUpEndsOnTheWorkerThread) {
    LocalAnalyticsService service(directory);
    EXPECT_FALSE(service.IsInitialised());
    const StartUpAnswer answer = Start(service);
    EXPECT_TRUE(answer.success);
    // The ids differ, so the callback did not run inside Initialise on the calling thread.
    EXPECT_NE(answer.thread, std::this_thread::get_id());
    EXPECT_TRUE(service.IsInitialised());
    EXPECT_EQ(service.Environment(), "production");
    EXPECT_TRUE(std::filesystem::exists(directory / LocalAnalyticsService::FileName));
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(LocalAnalyticsServiceTest, LaterInitialiseGetsTheFirstOutcomeWithoutStartingAgain) {
    struct Case {
        std::string first;
        std::string later;
        bool success;
    };
    // The first environment alone decides the outcome: an empty one fails, and a good name given
    // later does not rescue it, just as an empty one given later does not spoil a successful
    // start.
    const std::vector<Case> cases = {
        {"production", "staging", true},
        {"production", "", true},
        {"", "production", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("first \"" + c.first + "\", later \"" + c.later + "\"");
        // Each case needs a new service because the outcome is fixed once per object. The
        // directory is shared, so later cases find the file that the first one made.
        LocalAnalyticsService service(directory);
        // The second call comes while start-up is under way or just after; either way it only waits.
        Answer first;
        Answer second;
        service.Initialise(c.first, first.Callback());
        service.Initialise(c.later, second.Callback());
        EXPECT_EQ(first.Wait().success, c.success);
        EXPECT_EQ(second.Wait().success, c.success);

        // Once start-up has ended, the answer comes at once, on the caller's thread.
        Answer third;
        service.Initialise(c.later, third.Callback());
        // Polled before waiting, since Wait alone would also accept an answer that came a little
        // later from the worker.
        ASSERT_TRUE(third.IsReady());
        const StartUpAnswer late = third.Wait();
        EXPECT_EQ(late.success, c.success);
        EXPECT_EQ(late.thread, std::this_thread::get_id());

        EXPECT_EQ(service.IsInitialised(), c.success);
        // After a failure the environment reads as empty, even when the later call named one.
        EXPECT_EQ(service.Environment(), c.success ? c.first : "");
    }
}

TEST_F(LocalAnalyticsServiceTest, EventsAreKeptOnlyWhileCollectingAfterASuccessfulStartUp) {
    LocalAnalyticsService service(directory);
    EXPECT_FALSE(service.IsCollectingData());
    // Switching collection on before start-up is remembered but stores nothing yet: "before
    // start-up" is dropped, while "collecting" is kept without a second StartDataCollection.
    service.StartDataCollection();
    service.RecordEvent("before start-up", {});
    ASSERT_TRUE(Start(service).success);
    service.RecordEvent("collecting", {});
    service.StopDataCollection();
    EXPECT_FALSE(service.IsCollectingData());
    service.RecordEvent("stopped", {});
    service.StartDataCollection();
    EXPECT_TRUE(service.IsCollectingData());
    service.RecordEvent("collecting again", {});
    EXPECT_EQ(Names(service.StoredEvents()), (std::vector<std::string>{"collecting", "collecting again"}));
}

TEST_F(LocalAnalyticsServiceTest, FailedStartUpKeepsNothing) {
    LocalAnalyticsService service(directory);
    service.StartDataCollection();
    // The empty environment makes start-up fail. Collection was already requested, so the event
    // below is lost because of the failure and not because collection was off.
    const StartUpAnswer answer = Start(service, "");
    EXPECT_FALSE(answer.success);
    EXPECT_NE(answer.thread, std::this_thread::get_id());
    service.RecordEvent("after a failed start-up", {});
    EXPECT_TRUE(service.StoredEvents().empty());
    EXPECT_FALSE(service.IsInitialised());
    EXPECT_EQ(LogLines().size(), 1u);
}

TEST_F(LocalAnalyticsServiceTest, ParametersKeepTheirOrderAndTypesAcrossReopening) {
    AnalyticsParameters finished;
    finished.Add("mode", std::string("Capitals"));
    finished.Add("score", 3);
    finished.Add("ratio", 0.5f);
    // Text that looks like a number must come back as text. A store that guessed the type from the
    // content would confuse this "3" with the integer score above.
    finished.Add("numeric text", std::string("3"));
    finished.Add("float text", std::string("1e2"));
    // The extremes of both numeric types show that nothing is narrowed, rounded or flushed to zero
    // on the way through the file.
    finished.Add("lowest", std::numeric_limits<std::int32_t>::min());
    finished.Add("largest", std::numeric_limits<float>::max());
    finished.Add("smallest", std::numeric_limits<float>::denorm_min());
    // Has to return as the float 3.0 and not as the integer 3, which would be a different
    // alternative of the variant.
    finished.Add("whole float", 3.0f);
    finished.Add("empty", std::string());
    finished.Add("place", std::string("Z\u00fcrich"));
    // NaN gets an event of its own because it is unequal even to itself: inside `finished` it
    // would make the equality checks fail although the value had been kept.
    AnalyticsParameters odd;
    odd.Add("not a number", std::numeric_limits<float>::quiet_NaN());

    std::vector<StoredAnalyticsEvent> firstRun;
    const auto before = std::chrono::system_clock::now();
    {
        // The block ends the first service, so the second one below reads the events from a closed
        // file.
        auto service = Collecting();
        service->RecordEvent("OnLevelFinished", finished);
        service->RecordEvent("OnLevelStarted", {});
        service->RecordEvent("Odd", odd);
        firstRun = service->StoredEvents();
    }
    const auto after = std::chrono::system_clock::now();

    ASSERT_EQ(firstRun.size(), 3u);
    EXPECT_EQ(firstRun[0].name, "OnLevelFinished");
    EXPECT_EQ(firstRun[0].parameters, finished);
    EXPECT_TRUE(firstRun[1].parameters.IsEmpty());
    // The recorded times must lie between the two clock readings taken around the first run, and
    // must not go backwards from one event to the next.
    EXPECT_LE(before, firstRun[0].time);
    EXPECT_LE(firstRun[0].time, firstRun[1].time);
    EXPECT_LE(firstRun[2].time, after);

    LocalAnalyticsService reopened(directory);
    ASSERT_TRUE(Start(reopened).success);
    const std::vector<StoredAnalyticsEvent> secondRun = reopened.StoredEvents();
    ASSERT_EQ(secondRun.size(), 3u);
    EXPECT_EQ(secondRun[0], firstRun[0]);
    EXPECT_EQ(secondRun[1], firstRun[1]);
    // The NaN event is taken apart by hand, checking the key, the float alternative and then
    // isnan, since comparing it as a whole would fail.
    ASSERT_EQ(secondRun[2].parameters.Size(), 1u);
    const auto& [key, value] = *secondRun[2].parameters.begin();
    EXPECT_EQ(key, "not a number");
    ASSERT_TRUE(std::holds_alternative<float>(value));
    EXPECT_TRUE(std::isnan(std::get<float>(value)));
}

TEST_F(LocalAnalyticsServiceTest, DeletionRemovesEveryEventAndLeavesCollectionAsItWas) {
    {
        // The events to delete come from an earlier run, so the deletion has to reach what is
        // already in the file and not just what this service recorded.
        auto service = Collecting();
        AnalyticsParameters parameters;
        parameters.Add("score", 10);
        service->RecordEvent("first", parameters);
        service->RecordEvent("second", {});
    }
    auto service = Collecting();
    ASSERT_EQ(service->StoredEvents().size(), 2u);
    service->RequestDataDeletion();
    // Read straight after the request with no wait between, so the deletion must already be
    // visible to the caller.
    EXPECT_TRUE(service->StoredEvents().empty());
    EXPECT_TRUE(service->IsCollectingData());
    AnalyticsParameters parameters;
    parameters.Add("score", 20);
    service->RecordEvent("after deletion", parameters);
    // Closes the file before it is opened again below.
    service.reset();

    LocalAnalyticsService reopened(directory);
    ASSERT_TRUE(Start(reopened).success);
    const auto events = reopened.StoredEvents();
    ASSERT_EQ(Names(events), (std::vector<std::string>{"after deletion"}));
    // The score must be 20 alone. Had the deletion left old parameter rows behind, a new event
    // that was given an old id could pick up the earlier 10 as well.
    EXPECT_EQ(events[0].parameters, parameters);
}

TEST_F(LocalAnalyticsServiceTest, DeletionRequestedBeforeStartUpIsCarriedOutOnceTheFileIsOpen) {
    // The returned service is a temporary, destroyed at the end of this statement, so the file is
    // closed before the next service opens it.
    Collecting()->RecordEvent("earlier run", {});
    LocalAnalyticsService service(directory);
    // No file is open yet, so the request has to be remembered and carried out during start-up,
    // before the answer arrives.
    service.RequestDataDeletion();
    ASSERT_TRUE(Start(service).success);
    EXPECT_TRUE(service.StoredEvents().empty());
}

TEST_F(LocalAnalyticsServiceTest, DamagedFileIsMovedAsideAndAFreshOneStarted) {
    const auto file = directory / LocalAnalyticsService::FileName;
    // Not a database at all: 8192 bytes of the same letter. The temporary stream is closed at the
    // end of the statement, so all of them are on disk before the service starts.
    std::ofstream(file, std::ios::binary) << std::string(8192, 'x');
    {
        auto service = Collecting();
        service->RecordEvent("after the damage", {});
    }
    const auto moved = DamagedCopies(LocalAnalyticsService::FileName);
    ASSERT_EQ(moved.size(), 1u);
    // The full size shows that the damaged file was moved whole, not cut short or partly
    // overwritten.
    EXPECT_EQ(std::filesystem::file_size(moved[0]), 8192u);
    const auto log = LogLines();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("damaged"), std::string::npos);

    LocalAnalyticsService reopened(directory);
    ASSERT_TRUE(Start(reopened).success);
    EXPECT_EQ(Names(reopened.StoredEvents()), (std::vector<std::string>{"after the damage"}));
}

TEST_F(LocalAnalyticsServiceTest, EventsRecordedFromSeveralThreadsAtOnceAreAllKept) {
    auto service = Collecting();
    constexpr int Threads = 4;
    constexpr int EventsPerThread = 25;
    std::vector<std::thread> recorders;
    for (int thread = 0; thread < Threads; ++thread) {
        // The loop variable is captured by value because it changes while the threads run. The
        // rest is captured by reference, which holds because the threads are joined before the
        // locals go away.
        recorders.emplace_back([&, thread] {
            for (int number = 0; number < EventsPerThread; ++number) {
                AnalyticsParameters parameters;
                parameters.Add("number", number);
                service->RecordEvent("thread " + std::to_string(thread), parameters);
                static_cast<void>(service->StoredEvents().size()); // reads interleaved with the writes
            }
        });
    }
    for (std::thread& recorder : recorders) {
        recorder.join();
    }
    // Each thread's events in the order it recorded them.
    std::map<std::string, std::vector<std::int32_t>> numbers;
    for (const StoredAnalyticsEvent& event : service->StoredEvents()) {
        // Checked before the first parameter is read, since begin() of an empty set must not be
        // dereferenced.
        ASSERT_EQ(event.parameters.Size(), 1u);
        numbers[event.name].push_back(std::get<std::int32_t>(event.parameters.begin()->second));
    }
    std::vector<std::int32_t> expected;
    for (int number = 0; number < EventsPerThread; ++number) {
        expected.push_back(number);
    }
    // Four names with the numbers 0 to 24 each account for all 100 events. How the threads
    // interleave is left open; only the order within one thread is fixed.
    ASSERT_EQ(numbers.size(), static_cast<std::size_t>(Threads));
    for (const auto& [name, recorded] : numbers) {
        EXPECT_EQ(recorded, expected) << name;
    }
}

// Reads the file's one-number answer to `sql`, past the service, as another program would.
std::int64_t CountInFile(const std::filesystem::path& file, const char* sql) {
    Engine::SqliteConnection connection(file.string());
    Engine::SqliteStatement count(connection, sql);
    Engine::StatementRun run(count);
    // Reads the first column of the first row. Without a row the result is -1, which no count(*)
    // can give.
    return count.Step() ? count.ColumnInt64(0) : -1;
}

std::string FileBytes(const std::filesystem::path& file) {
    // Binary mode keeps the bytes as they are. A file that cannot be opened reads as an empty
    // string, so callers that search for something must first know that the file exists.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

AnalyticsParameters Numbered(int number) {
    AnalyticsParameters parameters;
    // Must stay the first parameter, as Numbers reads whichever comes first. The row counts
    // expected in the tests rely on there being exactly two parameters per event.
    parameters.Add("number", number);
    parameters.Add("gameMode", std::string("Capitals"));
    return parameters;
}

std::vector<std::int32_t> Numbers(const std::vector<StoredAnalyticsEvent>& events) {
    std::vector<std::int32_t> numbers;
    for (const StoredAnalyticsEvent& event : events) {
        // Throws when the first parameter is not an integer, and needs at least one parameter per
        // event.
        numbers.push_back(std::get<std::int32_t>(event.parameters.begin()->second));
    }
    return numbers;
}

TEST_F(LocalAnalyticsServiceTest, KeepsOnlyTheNewestEventsUpToItsLimitWithTheirParameters) {
    constexpr std::size_t Limit = 40;
    const auto file = directory / LocalAnalyticsService::FileName;
    {
        LocalAnalyticsService service(directory, Limit);
        ASSERT_TRUE(Start(service).success);
        service.StartDataCollection();
        for (int number = 0; number < 150; ++number) {
            service.RecordEvent("OnLevelFinished", Numbered(number));
        }
        std::vector<std::int32_t> expected;
        // Of the numbers 0 to 149 the newest 40 stay, so the first one kept is 150 - 40 = 110.
        for (int number = 110; number < 150; ++number) {
            expected.push_back(number);
        }
        EXPECT_EQ(Numbers(service.StoredEvents()), expected);
    }
    // Closing folds the log into the file; the pages of dropped events are used again, so the file
    // stops growing once the queue is full.
    const std::uintmax_t sizeWhenFull = std::filesystem::file_size(file);
    {
        LocalAnalyticsService service(directory, Limit);
        ASSERT_TRUE(Start(service).success);
        service.StartDataCollection();
        // Another 450 events through a queue that is already full: each one should push out the
        // oldest and reuse its space.
        for (int number = 150; number < 600; ++number) {
            service.RecordEvent("OnLevelFinished", Numbered(number));
        }
    }
    // Allows 8192 bytes of slack for small shifts in layout; 450 events kept on top of the limit
    // would be expected to need far more.
    EXPECT_LE(std::filesystem::file_size(file), sizeWhenFull + 2 * 4096);
    EXPECT_EQ(CountInFile(file, "SELECT count(*) FROM events"), static_cast<std::int64_t>(Limit));
    // Two parameters for each of the 40 events gives 80 rows. More would mean that dropped events
    // left their parameters behind.
    EXPECT_EQ(CountInFile(file, "SELECT count(*) FROM parameters"), static_cast<std::int64_t>(2 * Limit));
    // The oldest parameter row has to belong to the oldest remaining event, so the two tables are
    // trimmed at the same point.
    EXPECT_EQ(CountInFile(file, "SELECT min(id) FROM events"),
              CountInFile(file, "SELECT min(event) FROM parameters"));

    // A later run keeps the same newest events, and goes on dropping from the oldest.
    LocalAnalyticsService reopened(directory, Limit);
    ASSERT_TRUE(Start(reopened).success);
    reopened.StartDataCollection();
    reopened.RecordEvent("OnLevelStarted", Numbered(600));
    const auto numbers = Numbers(reopened.StoredEvents());
    ASSERT_EQ(numbers.size(), Limit);
    // The file held 560 to 599. Recording 600 drops 560, which leaves 561 to 600, again 40 events.
    EXPECT_EQ(numbers.front(), 561);
    EXPECT_EQ(numbers.back(), 600);
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(LocalAnalyticsServiceTest, EventsOlderThanTheirLifetimeAreDroppedWhenTheFileOpens) {
    Collecting()->RecordEvent("stale", Numbered(1));
    Collecting()->RecordEvent("nearly stale", Numbered(2));
    Collecting()->RecordEvent("today", Numbered(3));
    const auto file = directory / LocalAnalyticsService::FileName;
    {
        // As if the first two had been recorded a while ago.
        const auto ago = [](std::chrono::hours age) {
            // The time column is compared as nanoseconds since the epoch of the system clock, so
            // the changed times have to be written in that unit.
            return std::to_string(
                std::chrono::duration_cast<std::chrono::nanoseconds>(
                    (std::chrono::system_clock::now() - age).time_since_epoch())
                    .count());
        };
        Engine::SqliteConnection connection(file.string());
        // One hour either side of the lifetime tests the boundary closely, yet leaves enough room
        // that the running time of the test cannot move an event across it.
        const std::string stale = ago(LocalAnalyticsService::StoredEventLifetime + std::chrono::hours(1));
        const std::string nearly = ago(LocalAnalyticsService::StoredEventLifetime - std::chrono::hours(1));
        connection.Execute(("UPDATE events SET time = " + stale + " WHERE name = 'stale';"
                            "UPDATE events SET time = " + nearly + " WHERE name = 'nearly stale'")
                               .c_str());
    }
    LocalAnalyticsService reopened(directory);
    ASSERT_TRUE(Start(reopened).success);
    EXPECT_EQ(Names(reopened.StoredEvents()), (std::vector<std::string>{"nearly stale", "today"}));
    // Two events are left with two parameters each; those of the stale event must have gone with
    // it.
    EXPECT_EQ(CountInFile(file, "SELECT count(*) FROM parameters"), 4);
}

TEST_F(LocalAnalyticsServiceTest, DeletedEventsCannotBeReadFromTheFilesAfterwards) {
    // Used both as the event name and inside a parameter value, so one search covers what either
    // table stored.
    const std::string marker = "marker-5c1e9b7a";
    const auto file = directory / LocalAnalyticsService::FileName;
    struct Case {
        const char* name;
        bool beforeStartUp;
    };
    // Both routes to deletion are tried. SQLite can leave the content of deleted rows in free
    // space in the file, so an empty query result does not prove that the bytes are gone.
    for (const Case& c : {Case{"deletion once open", false}, Case{"deletion asked before start-up", true}}) {
        SCOPED_TRACE(c.name);
        {
            auto service = Collecting();
            for (int number = 0; number < 30; ++number) {
                AnalyticsParameters parameters;
                parameters.Add("player", marker + std::to_string(number));
                service->RecordEvent(marker, parameters);
            }
        }
        LocalAnalyticsService service(directory);
        if (c.beforeStartUp) {
            service.RequestDataDeletion();
        }
        ASSERT_TRUE(Start(service).success);
        if (!c.beforeStartUp) {
            // Shows that the events really were in the file before the deletion. The other case
            // cannot check this, as there the deletion happens during start-up.
            ASSERT_EQ(service.StoredEvents().size(), 30u);
            service.RequestDataDeletion();
        }
        EXPECT_TRUE(service.StoredEvents().empty());
        // While the service still has the file open, nothing of the events is left in it or its log.
        for (const auto& part : {file, std::filesystem::path(file.string() + "-wal")}) {
            // SQLite's write-ahead log need not exist at this moment, and a missing file has
            // nothing to search.
            if (std::filesystem::exists(part)) {
                EXPECT_EQ(FileBytes(part).find(marker), std::string::npos) << part;
            }
        }
    }
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(LocalAnalyticsServiceTest, AnotherProgramsDatabaseIsKeptAsideUntouched) {
    struct Case {
        const char* name;
        const char* tables;
        const char* detail;
    };
    // Two ways for a valid database to belong to someone else: it has a table of the expected name
    // but other columns, or it has none of the service's tables. The detail is the part of the log
    // line that tells them apart.
    const std::vector<Case> cases = {
        {"a table of the same name with other columns",
         "CREATE TABLE events (id INTEGER PRIMARY KEY, title TEXT); INSERT INTO events VALUES (7, 'theirs')",
         "\"events\" has the columns id, title"},
        {"only tables of its own", "CREATE TABLE notes (id INTEGER PRIMARY KEY, title TEXT);"
                                   "INSERT INTO notes VALUES (7, 'theirs')",
         "other tables (notes)"},
    };
    const auto file = directory / LocalAnalyticsService::FileName;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& copy : DamagedCopies(LocalAnalyticsService::FileName)) {
            // Copies from the previous case are cleared so that exactly one is expected below.
            std::filesystem::remove(copy);
        }
        std::filesystem::remove(file);
        ClearLog();
        {
            Engine::SqliteConnection theirs(file.string());
            theirs.Execute(c.tables);
        }
        // Taken after the other connection has closed, so the whole database is in this one file
        // and can be compared byte for byte with the copy.
        const std::string before = FileBytes(file);
        {
            auto service = Collecting();
            service->RecordEvent("ours", Numbered(1));
            EXPECT_EQ(Names(service->StoredEvents()), (std::vector<std::string>{"ours"}));
        }
        const auto log = LogLines();
        ASSERT_EQ(log.size(), 1u);
        EXPECT_NE(log[0].find("not this service's database"), std::string::npos) << log[0];
        EXPECT_NE(log[0].find(c.detail), std::string::npos) << log[0];
        const auto moved = DamagedCopies(LocalAnalyticsService::FileName);
        ASSERT_EQ(moved.size(), 1u);
        // The suffix marks the copy as a foreign database, although DamagedCopies lists it too.
        EXPECT_TRUE(moved[0].string().ends_with("-foreign")) << moved[0];
        EXPECT_EQ(FileBytes(moved[0]), before);
    }

    // A file of an earlier version, with only some of the service's tables, is the service's own.
    std::filesystem::remove(file);
    {
        Engine::SqliteConnection earlier(file.string());
        // The time is the current second scaled to nanoseconds. A time of zero or in plain seconds
        // would be taken for an event from 1970 and dropped as too old.
        earlier.Execute("CREATE TABLE events (id INTEGER PRIMARY KEY, name TEXT NOT NULL, time INTEGER NOT NULL);"
                        "INSERT INTO events (name, time) VALUES ('earlier', strftime('%s', 'now') * 1000000000)");
    }
    ClearLog();
    LocalAnalyticsService service(directory, 10);
    ASSERT_TRUE(Start(service).success);
    service.StartDataCollection();
    service.RecordEvent("later", {});
    // The earlier row is still there and recording works, so the missing table was added without
    // replacing the file; the empty log confirms that nothing was moved aside.
    EXPECT_EQ(Names(service.StoredEvents()), (std::vector<std::string>{"earlier", "later"}));
    EXPECT_TRUE(LogLines().empty());
}

} // namespace
