#pragma once
// The records of a leaderboard query and its answer.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Services {

// A leaderboard the game declares: its identifier and the translation key of its name, which the
// service's leaderboard screens show in the player's language.
struct LeaderboardDescription {
    std::string id;
    std::string nameKey;
};

enum class LeaderboardUserScope { Global, FriendsOnly };
enum class LeaderboardTimeScope { AllTime };

// One user's best score on a leaderboard and its place (1 is the best).
struct LeaderboardRow {
    std::int64_t rank = 0;
    std::string userId;
    std::int64_t score = 0;
};

struct LeaderboardScores {
    // False when the leaderboard could not be read; the rows are then empty.
    bool success = false;
    std::string leaderboardId;
    // The rows of the requested rank range, best first.
    std::vector<LeaderboardRow> rows;
    // The local user's row, whether or not it lies in the range; none when the user has no score.
    std::optional<LeaderboardRow> localUserRow;
};

} // namespace Services
