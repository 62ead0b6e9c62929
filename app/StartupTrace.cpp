/*
 * Opens the trace file once, for appending, and flushes after each mark, so a run cut short keeps
 * the steps it reached; when the file can't be opened, marks do nothing.
 */
#include "StartupTrace.h"

#include <chrono>
#include <cstdlib>

StartupTrace::StartupTrace() {
    if (const char* path = std::getenv("ZEMLO_STARTUP_TRACE"); path && *path) {
        file = std::fopen(path, "a");
    }
}

StartupTrace::~StartupTrace() {
    if (file) {
        std::fclose(file);
    }
}

void StartupTrace::Mark(std::string_view step) {
    if (!file) {
        return;
    }
    const auto now = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch());
    std::fprintf(file, "%.*s %lld\n", static_cast<int>(step.size()), step.data(), static_cast<long long>(now.count()));
    std::fflush(file);
}
