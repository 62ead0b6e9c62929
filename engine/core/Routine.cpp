#include "engine/core/Routine.h"

#include "engine/core/Time.h"

namespace Engine {

namespace Detail {

void WaitAwaiter::await_suspend(std::coroutine_handle<RoutinePromise> handle) noexcept {
    handle.promise().wait = std::move(wait);
    handle.promise().waitFrame = Time::FrameCount();
}

std::coroutine_handle<> ChildAwaiter::await_suspend(std::coroutine_handle<RoutinePromise> parent) noexcept {
    child.promise().parent = &parent.promise();
    parent.promise().child = child;
    return child;
}

void ChildAwaiter::await_resume() {
    if (child && child.promise().error) {
        std::rethrow_exception(child.promise().error);
    }
}

ChildAwaiter::~ChildAwaiter() {
    if (child) {
        child.destroy();
    }
}

std::coroutine_handle<> FinalAwaiter::await_suspend(std::coroutine_handle<RoutinePromise> handle) noexcept {
    RoutinePromise* parent = handle.promise().parent;
    if (!parent) {
        return std::noop_coroutine();
    }
    parent->child = {};
    return std::coroutine_handle<RoutinePromise>::from_promise(*parent);
}

Routine RoutinePromise::get_return_object() noexcept {
    return Routine(std::coroutine_handle<RoutinePromise>::from_promise(*this));
}

ChildAwaiter RoutinePromise::await_transform(Routine&& child) const noexcept {
    return ChildAwaiter{child.Release()};
}

RoutinePromise& RoutinePromise::Leaf() noexcept {
    RoutinePromise* p = this;
    while (p->child) {
        p = &p->child.promise();
    }
    return *p;
}

} // namespace Detail

Detail::WaitAwaiter Seconds(float seconds) { return {Detail::WaitGameTime{Time::GameTime() + seconds}}; }
Detail::WaitAwaiter RealSeconds(float seconds) { return {Detail::WaitRealTime{Time::UnscaledTime() + seconds}}; }

} // namespace Engine
