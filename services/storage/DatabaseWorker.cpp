#include "services/storage/DatabaseWorker.h"

#include "engine/core/Log.h"

namespace Services {

DatabaseWorker::DatabaseWorker(std::filesystem::path directory, std::string fileName, std::string schema,
                               std::string serviceName)
    : thread([this, directory = std::move(directory), fileName = std::move(fileName), schema = std::move(schema),
              serviceName = std::move(serviceName)] { Run(directory, fileName, schema, serviceName); }) {}

DatabaseWorker::~DatabaseWorker() {
    {
        const std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_one();
    thread.join();
}

void DatabaseWorker::Post(std::function<void(ServiceDatabase&)> job) {
    Enqueue([job = std::move(job)](ServiceDatabase* database, const std::exception_ptr& openingError) {
        if (database == nullptr) {
            Engine::Log::Exception("a database job", openingError);
            return;
        }
        try {
            job(*database);
        } catch (...) {
            Engine::Log::Exception("a database job", std::current_exception());
        }
    });
}

bool DatabaseWorker::IsPersistent() {
    return Submit([](ServiceDatabase& database) { return database.IsPersistent(); }).get();
}

void DatabaseWorker::Enqueue(Job job) {
    {
        const std::lock_guard lock(mutex);
        jobs.push_back(std::move(job));
    }
    wake.notify_one();
}

void DatabaseWorker::Run(const std::filesystem::path& directory, const std::string& fileName,
                         const std::string& schema, const std::string& serviceName) {
    std::unique_ptr<ServiceDatabase> database;
    std::exception_ptr openingError;
    try {
        database = std::make_unique<ServiceDatabase>(directory, fileName, schema, serviceName);
    } catch (...) {
        openingError = std::current_exception();
    }
    std::unique_lock lock(mutex);
    for (;;) {
        wake.wait(lock, [this] { return stopping || !jobs.empty(); });
        if (jobs.empty()) {
            return; // stopping, and every job given has run
        }
        Job job = std::move(jobs.front());
        jobs.pop_front();
        lock.unlock();
        job(database.get(), openingError);
        lock.lock();
    }
}

} // namespace Services
