#pragma once
// PendingAnswers: the answers a main-thread service has ready, handed out by Deliver (the service's
// Pump) in the order they were queued, never inside the request that queued them. Answers queued
// while handing out wait for the next Deliver.

#include <functional>
#include <utility>
#include <vector>

namespace Services {

class PendingAnswers {
public:
    void Queue(std::function<void()> answer) { pending.push_back(std::move(answer)); }

    void Deliver() {
        std::vector<std::function<void()>> ready;
        ready.swap(pending);
        for (const std::function<void()>& answer : ready) {
            answer();
        }
    }

private:
    std::vector<std::function<void()>> pending;
};

} // namespace Services
