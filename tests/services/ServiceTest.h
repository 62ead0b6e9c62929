#pragma once
// ServiceTest: the fixture of the services' tests: a new folder for the services' files, removed
// after the test, and the engine log captured, from any thread, instead of written out.

#include <gtest/gtest.h>

#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "tests/support/TemporaryDirectory.h"

namespace ServicesTests {

class ServiceTest : public ::testing::Test {
protected:
    ServiceTest() : folder("zemlo-services"), directory(folder.Path()) {
        previousSink = Engine::Log::SetSink([this](Engine::Log::Level, std::string_view line) {
            const std::lock_guard lock(logMutex);
            log.emplace_back(line);
        });
    }
    ~ServiceTest() override { Engine::Log::SetSink(std::move(previousSink)); }

    // The lines logged since the test began or the last ClearLog.
    std::vector<std::string> LogLines() const {
        const std::lock_guard lock(logMutex);
        return log;
    }
    void ClearLog() {
        const std::lock_guard lock(logMutex);
        log.clear();
    }

    // The copies of the database `fileName` that were moved aside as damaged (without their "-wal"
    // and "-shm" companions).
    std::vector<std::filesystem::path> DamagedCopies(std::string_view fileName) const {
        const std::string prefix = std::string(fileName) + ".damaged-";
        std::vector<std::filesystem::path> copies;
        for (const auto& entry : std::filesystem::directory_iterator(directory)) {
            const std::string name = entry.path().filename().string();
            const bool companion = name.ends_with("-wal") || name.ends_with("-shm");
            if (name.starts_with(prefix) && !companion) {
                copies.push_back(entry.path());
            }
        }
        return copies;
    }

private:
    TemporaryDirectory folder; // first: made before the members below and removed after them

protected:
    const std::filesystem::path directory;

private:
    mutable std::mutex logMutex;
    std::vector<std::string> log;
    Engine::Log::Sink previousSink;
};

} // namespace ServicesTests
