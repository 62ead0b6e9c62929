#pragma once
// Routine: a coroutine that runs on a host behaviour across frames.
//
//   Routine Blink(Ref<Image> image) {
//       co_await Seconds(0.5f);          // game time
//       co_await RealSeconds(0.1f);      // unscaled time
//       co_await NextFrame();
//       co_await Until([&] { return ready; });
//       co_await SceneManager::LoadSceneAsync("Title", LoadSceneMode::Additive);
//       co_await Child();                // runs the child to its end first
//   }
//   behaviour.StartRoutine(Blink(image));
//
// A started routine runs at once up to its first wait. A routine that waits is resumed at the
// Routines step of a later frame (never the frame it began waiting in) once its wait is over.
// An exception leaving a routine reaches the routine awaiting it (rethrown from co_await);
// from a routine nobody awaits, it reaches the runner, which hands it to the runtime's routine
// error handler. A routine dies with its host: destroying or deactivating the host's object
// destroys the routine's frame (and those of the routines it awaits) without resuming it.
// Routines capture Refs, not raw pointers, to anything that may be destroyed while they wait.

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <variant>

#include "engine/core/AsyncOperation.h"

namespace Engine {

class Routine;

namespace Detail {

struct WaitNone {};
struct WaitFrame {};
struct WaitGameTime {
    float until;
};
struct WaitRealTime {
    float until;
};
struct WaitPredicate {
    std::function<bool()> ready;
};
struct WaitOperation {
    std::shared_ptr<AsyncOperation> operation;
};
using Wait = std::variant<WaitNone, WaitFrame, WaitGameTime, WaitRealTime, WaitPredicate, WaitOperation>;

struct RoutinePromise;

// Suspends the routine with a wait that the scheduler checks each frame.
struct WaitAwaiter {
    Wait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<RoutinePromise> handle) noexcept;
    void await_resume() const noexcept {}
};

// Runs a child routine to completion; rethrows what leaves it.
struct ChildAwaiter {
    std::coroutine_handle<RoutinePromise> child;
    bool await_ready() const noexcept { return !child || child.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<RoutinePromise> parent) noexcept;
    void await_resume();
    ~ChildAwaiter();
};

struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<RoutinePromise> handle) noexcept;
    void await_resume() const noexcept {}
};

struct RoutinePromise {
    Wait wait;
    int waitFrame = 0;                              // frame in which the wait began
    RoutinePromise* parent = nullptr;               // the routine awaiting this one
    std::coroutine_handle<RoutinePromise> child;    // the routine this one awaits
    std::exception_ptr error;

    Routine get_return_object() noexcept;
    std::suspend_always initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }

    WaitAwaiter await_transform(WaitAwaiter awaiter) const { return awaiter; }
    WaitAwaiter await_transform(const std::shared_ptr<AsyncOperation>& operation) const {
        return WaitAwaiter{WaitOperation{operation}};
    }
    ChildAwaiter await_transform(Routine&& child) const noexcept;

    // The innermost routine of the chain this one heads: the one that actually waits.
    RoutinePromise& Leaf() noexcept;
};

} // namespace Detail

// Owns a routine that has not been started (or the frames of one awaited by another).
class Routine {
public:
    using promise_type = Detail::RoutinePromise;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle(handle) {}
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle = std::exchange(other.handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    explicit operator bool() const { return static_cast<bool>(handle); }
    Handle Release() { return std::exchange(handle, {}); }

private:
    void Reset() {
        if (handle) {
            handle.destroy();
            handle = {};
        }
    }
    Handle handle;
};

// The wait expressions a routine can co_await.
inline Detail::WaitAwaiter NextFrame() { return {Detail::WaitFrame{}}; }
Detail::WaitAwaiter Seconds(float seconds);
Detail::WaitAwaiter RealSeconds(float seconds);
inline Detail::WaitAwaiter Until(std::function<bool()> ready) { return {Detail::WaitPredicate{std::move(ready)}}; }

} // namespace Engine
