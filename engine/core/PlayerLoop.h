#pragma once
// PlayerLoop: the fixed order of one frame, and callbacks that other layers hook into it.
//
//   Input           devices are polled, input events delivered
//   PreUpdate       callbacks that must run before any component's Update
//   Update          Start for components new since the last frame, then Update
//   Routines        routines resume, delayed calls fire
//   LateUpdate
//   AsyncOperations asynchronous operations that are ready complete
//   Render
//   Destruction     objects queued by Destroy are destroyed, unloaded scenes released

#include <functional>
#include <memory>
#include <vector>

namespace Engine {

enum class PlayerLoopPhase { Input, PreUpdate, Update, Routines, LateUpdate, AsyncOperations, Render, Destruction };

class PlayerLoop {
public:
    using Callback = std::function<void()>;

    // Adds a callback that runs every frame at `phase`, after those added before it. `marker`
    // identifies the caller so that it can remove what it added.
    static void Add(PlayerLoopPhase phase, const void* marker, Callback callback);
    // Removes every callback added under `marker`; nothing happens when there is none.
    static void Remove(const void* marker);
    static bool Contains(const void* marker);

    // Runs the callbacks of one phase. An exception from a callback is logged and the phase
    // goes on with the next callback.
    void RunPhase(PlayerLoopPhase phase);

    void AddCallback(PlayerLoopPhase phase, const void* marker, Callback callback);
    void RemoveCallbacks(const void* marker);
    bool HasCallbacks(const void* marker) const;

private:
    struct Entry {
        PlayerLoopPhase phase;
        const void* marker;
        std::shared_ptr<Callback> callback;
    };
    std::vector<Entry> entries;
};

} // namespace Engine
