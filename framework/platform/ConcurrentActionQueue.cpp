#include "framework/platform/ConcurrentActionQueue.h"

#include <utility>

namespace Korvo {

void ConcurrentActionQueue::Enqueue(Action action) {
    const std::lock_guard lock(mutex);
    actions.push_back(std::move(action));
}

bool ConcurrentActionQueue::TryDequeue(Action& action) {
    const std::lock_guard lock(mutex);
    if (actions.empty()) {
        return false;
    }
    action = std::move(actions.front());
    actions.pop_front();
    return true;
}

bool ConcurrentActionQueue::IsEmpty() const {
    const std::lock_guard lock(mutex);
    return actions.empty();
}

} // namespace Korvo
