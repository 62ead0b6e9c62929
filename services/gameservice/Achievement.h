#pragma once
// The records of the game service's achievements.

#include <chrono>
#include <optional>
#include <string>

namespace Services {

// An achievement the game declares: its identifier and the translation keys of its name and of
// what earns it, which the service's achievements screen shows in the player's language.
struct AchievementDescription {
    std::string id;
    std::string nameKey;
    std::string descriptionKey;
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
