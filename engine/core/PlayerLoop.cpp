#include "engine/core/PlayerLoop.h"

#include <algorithm>
#include <exception>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace Engine {

void PlayerLoop::Add(PlayerLoopPhase phase, const void* marker, Callback callback) {
    Runtime::Current().Loop().AddCallback(phase, marker, std::move(callback));
}

void PlayerLoop::Remove(const void* marker) {
    if (Runtime* runtime = Runtime::TryCurrent()) {
        runtime->Loop().RemoveCallbacks(marker);
    }
}

bool PlayerLoop::Contains(const void* marker) {
    Runtime* runtime = Runtime::TryCurrent();
    return runtime && runtime->Loop().HasCallbacks(marker);
}

void PlayerLoop::AddCallback(PlayerLoopPhase phase, const void* marker, Callback callback) {
    entries.push_back(Entry{phase, marker, std::make_shared<Callback>(std::move(callback))});
}

void PlayerLoop::RemoveCallbacks(const void* marker) {
    std::erase_if(entries, [marker](const Entry& e) { return e.marker == marker; });
}

bool PlayerLoop::HasCallbacks(const void* marker) const {
    return std::any_of(entries.begin(), entries.end(), [marker](const Entry& e) { return e.marker == marker; });
}

void PlayerLoop::RunPhase(PlayerLoopPhase phase) {
    // A snapshot, so that callbacks may add or remove callbacks while the phase runs.
    std::vector<Entry> snapshot;
    for (const Entry& e : entries) {
        if (e.phase == phase) {
            snapshot.push_back(e);
        }
    }
    for (const Entry& e : snapshot) {
        if (e.callback.use_count() == 1) {
            continue; // removed by an earlier callback of this phase
        }
        try {
            (*e.callback)();
        } catch (...) {
            Log::Exception("a frame loop callback", std::current_exception());
        }
    }
}

} // namespace Engine
