#pragma once
// LeaderboardQuery: one request for rows of a leaderboard on the game service: which leaderboard,
// among which users, over which time, which ranks; after a load, the rows and the local user's own
// row. Made by PlatformServices::CreateLeaderboardQuery and always owned through std::shared_ptr.
// Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/gameservice/IGameService.h"
#include "services/gameservice/LeaderboardScores.h"

namespace Korvo {

class LeaderboardQuery : public std::enable_shared_from_this<LeaderboardQuery> {
public:
    // Ranks from `from` (1 is the best), `count` of them; how a start below 1 reads is the service's.
    struct Range {
        std::int64_t from = 1;
        std::int64_t count = 10;
        bool operator==(const Range&) const = default;
    };
    using LoadCallback = std::function<void(bool success)>;

    // The query asks `service` for as long as that service exists.
    explicit LeaderboardQuery(std::weak_ptr<Services::IGameService> service);

    // Asks the game service for the rows of the range. On a later frame the rows and the local
    // user's row are replaced by the answer (emptied by a failure), then `callback` runs. Raises an
    // invalid-operation error when the game service no longer exists.
    void LoadScores(LoadCallback callback);

    std::string id;
    Services::LeaderboardUserScope userScope = Services::LeaderboardUserScope::Global;
    Services::LeaderboardTimeScope timeScope = Services::LeaderboardTimeScope::AllTime;
    Range range;

    // The rows of the last load, best first.
    std::vector<Services::LeaderboardRow> scores;
    // The local user's row from the last load; none when the user has no score on the leaderboard.
    std::optional<Services::LeaderboardRow> localUserScore;

private:
    std::weak_ptr<Services::IGameService> service;
};

} // namespace Korvo
