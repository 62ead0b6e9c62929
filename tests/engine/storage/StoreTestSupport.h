#pragma once
// Helpers for the store's tests: a temporary folder, the engine log captured, an environment
// variable set for one test, and a scope without root's right to ignore file permissions.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "tests/support/TemporaryDirectory.h"

namespace EngineTests {

// A new folder under the system's temporary folder, reachable by an unprivileged user too (see
// Unprivileged), removed with everything in it even where a test took away the owner's rights.
class TempDirectory {
public:
    TempDirectory() {
        std::filesystem::permissions(Path(), std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                                                 std::filesystem::perms::group_exec |
                                                 std::filesystem::perms::others_read |
                                                 std::filesystem::perms::others_exec);
    }
    ~TempDirectory() {
        std::error_code error;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(Path(), error)) {
            if (entry.is_directory(error)) {
                std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                             std::filesystem::perm_options::add, error);
            }
        }
    }
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;

    const std::filesystem::path& Path() const { return directory.Path(); }

private:
    TemporaryDirectory directory{"zemlo-store"};
};

// The names of the entries of `directory`.
inline std::set<std::string> EntriesOf(const std::filesystem::path& directory) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

// Every line written to the engine log while it lives (and nothing on standard error).
class LogCapture {
public:
    LogCapture() {
        previous = Engine::Log::SetSink([this](Engine::Log::Level level, std::string_view line) {
            lines.emplace_back(level, std::string(line));
        });
    }
    ~LogCapture() { Engine::Log::SetSink(std::move(previous)); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // The lines written since the last Take.
    std::vector<std::pair<Engine::Log::Level, std::string>> Take() { return std::exchange(lines, {}); }

private:
    std::vector<std::pair<Engine::Log::Level, std::string>> lines;
    Engine::Log::Sink previous;
};

// Sets (or, given nothing, unsets) an environment variable, restoring its value afterwards.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const std::optional<std::string>& value) : name(name) {
        if (const char* old = std::getenv(name)) {
            previous = old;
        }
        Apply(value);
    }
    ~ScopedEnvironment() { Apply(previous); }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    void Apply(const std::optional<std::string>& value) {
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }

    const char* name;
    std::optional<std::string> previous;
};

// Root may write into folders whose permissions forbid it; while this lives, a root process acts
// as an unprivileged user (effective id "nobody"), so that a read-only folder is read-only.
class Unprivileged {
public:
    Unprivileged() {
        if (geteuid() == 0) {
            dropped = seteuid(65534) == 0;
            EXPECT_TRUE(dropped) << "cannot drop root's privileges for the test";
        }
    }
    ~Unprivileged() {
        if (dropped && seteuid(0) != 0) {
            std::abort(); // the rest of the test program would run without its rights
        }
    }
    Unprivileged(const Unprivileged&) = delete;
    Unprivileged& operator=(const Unprivileged&) = delete;

private:
    bool dropped = false;
};

} // namespace EngineTests
