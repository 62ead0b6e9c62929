#pragma once
// DatabaseWorker: a service's ServiceDatabase, opened and used on a thread of its own, so that the
// file's creation and its synced commits never hold up the caller (the main thread at start-up).
//
// Jobs run one at a time in the order they were given, after the opening; each sees the database
// as the jobs before it left it. The destructor runs the jobs still waiting, then ends the thread:
// nothing given is lost. When the database could not be opened at all (memory ran out), every job
// fails with that error: a Submit's future holds it, a Post's is one line in the engine log.
//
// Threads: Post, Submit and IsPersistent may be called from any thread; the jobs run on the worker.

#include <condition_variable>
#include <deque>
#include <exception>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <type_traits>
#include <utility>

#include "services/storage/ServiceDatabase.h"

namespace Services {

class DatabaseWorker {
public:
    // Starts the thread, which opens the database as ServiceDatabase does with these arguments.
    // Throws std::system_error when no thread can be started.
    DatabaseWorker(std::filesystem::path directory, std::string fileName, std::string schema,
                   std::string serviceName);
    ~DatabaseWorker();
    DatabaseWorker(const DatabaseWorker&) = delete;
    DatabaseWorker& operator=(const DatabaseWorker&) = delete;

    // Runs `job` on the worker; an exception escaping it is one line in the engine log.
    void Post(std::function<void(ServiceDatabase&)> job);

    // Runs `job` on the worker; the future holds its result or its exception.
    template <typename Job>
    auto Submit(Job job) -> std::future<std::invoke_result_t<Job&, ServiceDatabase&>> {
        using Result = std::invoke_result_t<Job&, ServiceDatabase&>;
        auto promise = std::make_shared<std::promise<Result>>();
        std::future<Result> result = promise->get_future();
        Enqueue([promise, job = std::move(job)](ServiceDatabase* database,
                                                const std::exception_ptr& openingError) mutable {
            try {
                if (database == nullptr) {
                    std::rethrow_exception(openingError);
                }
                if constexpr (std::is_void_v<Result>) {
                    job(*database);
                    promise->set_value();
                } else {
                    promise->set_value(job(*database));
                }
            } catch (...) {
                promise->set_exception(std::current_exception());
            }
        });
        return result;
    }

    // Waits for the opening and the jobs given before; false when the database lives in memory.
    bool IsPersistent();

private:
    using Job = std::function<void(ServiceDatabase* database, const std::exception_ptr& openingError)>;

    void Enqueue(Job job);
    void Run(const std::filesystem::path& directory, const std::string& fileName, const std::string& schema,
             const std::string& serviceName);

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Job> jobs;
    bool stopping = false;
    std::thread thread; // last: started once the members above exist
};

} // namespace Services
