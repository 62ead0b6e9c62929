#pragma once
// The records of the game service's achievements.

#include <chrono>
#include <optional>
#include <string>

namespace Services {

// An achievement the game declares, with the points it is worth.
struct AchievementDescription {
    std::string id;
    int points = 0;
};

// The local user's progress on one achievement.
struct AchievementProgress {
    std::string id;
    // 0 to 100.
    double percent = 0.0;
    // True when percent is 100.
    bool completed = false;
    // None when no progress was ever reported.
    std::optional<std::chrono::system_clock::time_point> lastReportTime;
};

} // namespace Services
