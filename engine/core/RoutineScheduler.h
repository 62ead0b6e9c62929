#pragma once
// RoutineScheduler: the runner of the current runtime's routines (see Routine.h). Internal to
// the engine: components start and stop routines through Behaviour.

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Routine.h"

namespace Engine {

class Object;

struct RoutineId {
    std::uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    bool operator==(const RoutineId&) const = default;
};

class RoutineScheduler {
public:
    using ErrorHandler = std::function<void(std::exception_ptr)>;

    RoutineScheduler();
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs `routine` on `host` at once, up to its first wait. Returns an empty id when the
    // routine ended before waiting (or was empty).
    RoutineId Start(const Object& host, Routine routine);
    // Stops a routine; a routine may stop itself, in which case it ends at its next wait.
    void Stop(RoutineId id);
    void StopAll(const Object& host);
    bool IsRunning(RoutineId id) const;
    std::size_t Count() const;

    // Resumes every routine whose wait is over.
    void Tick();

    // Receives what leaves a routine nobody awaits; by default it is logged.
    void SetErrorHandler(ErrorHandler handler);

private:
    struct Entry;
    bool ResumeEntry(Entry& entry);
    void Finish(Entry& entry);
    void Compact();

    std::vector<std::unique_ptr<Entry>> entries;
    std::uint64_t lastId = 0;
    int tickDepth = 0;
    ErrorHandler errorHandler;
};

} // namespace Engine
