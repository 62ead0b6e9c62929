#include "engine/core/RoutineScheduler.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace Engine {

struct RoutineScheduler::Entry {
    std::uint64_t id = 0;
    const Object* host = nullptr;
    Routine::Handle root;
    bool running = false;
    bool stopRequested = false;
    bool finished = false;
};

namespace {

template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

bool IsWaitOver(const Detail::Wait& wait) {
    return std::visit(Overloaded{
                          [](const Detail::WaitNone&) { return true; },
                          [](const Detail::WaitFrame&) { return true; },
                          [](const Detail::WaitGameTime& w) { return Time::GameTime() >= w.until; },
                          [](const Detail::WaitRealTime& w) { return Time::UnscaledTime() >= w.until; },
                          [](const Detail::WaitPredicate& w) { return !w.ready || w.ready(); },
                          [](const Detail::WaitOperation& w) { return !w.operation || w.operation->IsDone(); },
                      },
                      wait);
}

} // namespace

RoutineScheduler::RoutineScheduler() = default;

RoutineScheduler::~RoutineScheduler() {
    for (auto& entry : entries) {
        if (entry->root) {
            entry->root.destroy();
        }
    }
}

RoutineId RoutineScheduler::Start(const Object& host, Routine routine) {
    Routine::Handle handle = routine.Release();
    if (!handle) {
        return {};
    }
    auto entry = std::make_unique<Entry>();
    entry->id = ++lastId;
    entry->host = &host;
    entry->root = handle;
    Entry& ref = *entry;
    entries.push_back(std::move(entry));
    ++tickDepth; // keeps the entry in place while it runs
    const bool alive = ResumeEntry(ref);
    --tickDepth;
    const RoutineId id{alive ? ref.id : 0};
    if (tickDepth == 0) {
        Compact();
    }
    return id;
}

bool RoutineScheduler::ResumeEntry(Entry& entry) {
    Detail::RoutinePromise& leaf = entry.root.promise().Leaf();
    entry.running = true;
    Routine::Handle::from_promise(leaf).resume();
    entry.running = false;
    if (entry.root.done() || entry.stopRequested) {
        Finish(entry);
        return false;
    }
    return true;
}

void RoutineScheduler::Finish(Entry& entry) {
    std::exception_ptr error = entry.root.promise().error;
    entry.root.destroy();
    entry.root = {};
    entry.finished = true;
    if (error && !entry.stopRequested) {
        if (errorHandler) {
            errorHandler(error);
        } else {
            Log::Exception("a routine", error);
        }
    }
}

void RoutineScheduler::Stop(RoutineId id) {
    for (auto& entry : entries) {
        if (entry->id == id.value && !entry->finished) {
            entry->stopRequested = true;
            if (!entry->running) {
                Finish(*entry);
            }
        }
    }
    if (tickDepth == 0) {
        Compact();
    }
}

void RoutineScheduler::StopAll(const Object& host) {
    for (auto& entry : entries) {
        if (entry->host == &host && !entry->finished) {
            entry->stopRequested = true;
            if (!entry->running) {
                Finish(*entry);
            }
        }
    }
    if (tickDepth == 0) {
        Compact();
    }
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
    for (const auto& entry : entries) {
        if (entry->id == id.value) {
            return !entry->finished && !entry->stopRequested;
        }
    }
    return false;
}

std::size_t RoutineScheduler::Count() const {
    std::size_t n = 0;
    for (const auto& entry : entries) {
        n += entry->finished || entry->stopRequested ? 0 : 1;
    }
    return n;
}

void RoutineScheduler::Tick() {
    ++tickDepth;
    const int frame = Time::FrameCount();
    // Routines started during the tick wait for the next one.
    const std::size_t count = entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = *entries[i];
        if (entry.finished || entry.stopRequested) {
            continue;
        }
        Detail::RoutinePromise& leaf = entry.root.promise().Leaf();
        if (leaf.waitFrame >= frame) {
            continue;
        }
        bool over = false;
        std::exception_ptr conditionError;
        // A condition may stop its own routine: the frame holding it is freed only after the check.
        entry.running = true;
        try {
            over = IsWaitOver(leaf.wait);
        } catch (...) {
            conditionError = std::current_exception();
        }
        entry.running = false;
        if (conditionError) {
            // A failing wait condition fails the routine as if the routine had thrown.
            leaf.error = conditionError;
            entry.root.promise().error = conditionError;
        }
        if (conditionError || entry.stopRequested) {
            Finish(entry);
            continue;
        }
        if (over) {
            leaf.wait = Detail::WaitNone{};
            ResumeEntry(entry);
        }
    }
    --tickDepth;
    if (tickDepth == 0) {
        Compact();
    }
}

void RoutineScheduler::SetErrorHandler(ErrorHandler handler) { errorHandler = std::move(handler); }

void RoutineScheduler::Compact() {
    std::erase_if(entries, [](const std::unique_ptr<Entry>& e) { return e->finished; });
}

} // namespace Engine
