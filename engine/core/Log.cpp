#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace Engine {

namespace {

Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}

// Lines come from worker threads too: one at a time reaches the sink. Recursive, so that a sink
// may itself log.
std::recursive_mutex& SinkMutex() {
    static std::recursive_mutex mutex;
    return mutex;
}

const char* LevelName(Log::Level level) {
    switch (level) {
    case Log::Level::Info: return "info";
    case Log::Level::Warning: return "warning";
    case Log::Level::Error: return "error";
    }
    return "info";
}

} // namespace

void Log::Write(Level level, std::string_view line) {
    const std::lock_guard lock(SinkMutex());
    if (const Sink& sink = CurrentSink()) {
        sink(level, line);
        return;
    }
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(line.size()), line.data());
}

void Log::Exception(std::string_view where, const std::exception_ptr& error) {
    std::string line = "Unhandled exception in ";
    line += where;
    line += ": ";
    line += DescribeException(error);
    Write(Level::Error, line);
}

Log::Sink Log::SetSink(Sink sink) {
    const std::lock_guard lock(SinkMutex());
    return std::exchange(CurrentSink(), std::move(sink));
}

std::string DescribeException(const std::exception_ptr& error) {
    try {
        if (error) {
            std::rethrow_exception(error);
        }
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
    }
    return "unknown exception";
}

} // namespace Engine
