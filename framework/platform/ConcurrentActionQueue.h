#pragma once
// ConcurrentActionQueue: a first-in-first-out queue of actions that any thread may fill and one
// thread empties. Actions run outside the lock, so an action may enqueue further actions.

#include <deque>
#include <functional>
#include <mutex>

namespace Korvo {

class ConcurrentActionQueue {
public:
    using Action = std::function<void()>;

    void Enqueue(Action action);
    // Moves the oldest action into `action` and returns true; false when the queue is empty.
    bool TryDequeue(Action& action);
    bool IsEmpty() const;

private:
    mutable std::mutex mutex;
    std::deque<Action> actions;
};

} // namespace Korvo
