#pragma once
// The engine's log: one sink that receives every line, standard error by default.
// Engine code writes here only for faults nobody else catches (an exception escaping a
// component hook or a routine); the framework's diagnostic facade writes here in diagnostic builds.
// Any thread may write: lines reach the sink one at a time.

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace Engine {

class Log {
public:
    enum class Level { Info, Warning, Error };
    using Sink = std::function<void(Level, std::string_view line)>;

    static void Write(Level level, std::string_view line);
    static void Info(std::string_view line) { Write(Level::Info, line); }
    static void Warning(std::string_view line) { Write(Level::Warning, line); }
    static void Error(std::string_view line) { Write(Level::Error, line); }

    // Writes "Unhandled exception in <where>: <message>" at error level.
    static void Exception(std::string_view where, const std::exception_ptr& error);

    // Replaces the sink; an empty sink restores standard error. Returns the previous sink.
    static Sink SetSink(Sink sink);
};

// Describes an exception for a log line: its message, or "unknown exception".
std::string DescribeException(const std::exception_ptr& error);

} // namespace Engine
