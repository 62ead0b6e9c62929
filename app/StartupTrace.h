#pragma once
// StartupTrace: with ZEMLO_STARTUP_TRACE=FILE in the environment, the program appends to FILE
// a line "step microseconds" as each step of its start-up ends, the time read from the monotonic
// clock (CLOCK_MONOTONIC, which a launcher's std::chrono::steady_clock also reads), so that
// bench/startup can tell where the time from launch to the first frame goes. Without the
// variable it does nothing.

#include <cstdio>
#include <string_view>

class StartupTrace {
public:
    StartupTrace();
    ~StartupTrace();
    StartupTrace(const StartupTrace&) = delete;
    StartupTrace& operator=(const StartupTrace&) = delete;

    void Mark(std::string_view step);

private:
    std::FILE* file = nullptr;
};
