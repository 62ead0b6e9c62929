#pragma once
// AsyncOperation: a request that completes on a later frame (a scene load or unload, an asset
// load). Routines await it with `co_await operation`; others subscribe to `completed`.

#include <exception>
#include <memory>

#include "engine/core/Event.h"

namespace Engine {

class AsyncOperation {
public:
    AsyncOperation() = default;
    AsyncOperation(const AsyncOperation&) = delete;
    AsyncOperation& operator=(const AsyncOperation&) = delete;
    virtual ~AsyncOperation() = default;

    bool IsDone() const { return isDone; }
    // 0 until done, then 1; loaders that know better report in between.
    float Progress() const { return isDone ? 1.0f : progress; }
    void SetProgress(float value) { progress = value; }

    // Raised once, on the main thread, when the operation completes.
    Event<AsyncOperation&> completed;

    // Marks the operation done and raises `completed`. Called by whoever performs it.
    void Complete();

    // What made the operation fail (a scene whose builder raised an error), or null.
    const std::exception_ptr& Error() const { return error; }
    void SetError(std::exception_ptr value) { error = std::move(value); }

private:
    std::exception_ptr error;
    bool isDone = false;
    float progress = 0.0f;
};

using AsyncOperationPtr = std::shared_ptr<AsyncOperation>;

} // namespace Engine
