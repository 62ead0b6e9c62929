#pragma once
// Leaderboards: scores posted to and rows read from the leaderboards of the platform's game
// service, and the service's own leaderboard screens. Leaderboards are available once the game
// service's local user is authenticated (the achievements module signs in).
//
// A fetch checks its arguments (raising argument errors before anything reaches the service), then
// runs a routine on the parent's routine host: it asks the service, polls frame by frame until the
// answer is in (there is no time-out), fills in the players' names from a display-name cache kept
// for the life of the module, and calls back once with (leaderboard identifier, rows or none).
// Service trouble never raises: it ends in a call back with none. A routine whose module has been
// cleaned up or destroyed ends without calling back. The module must be owned through std::shared_ptr, as the platform
// system owns it. Main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "framework/platform/LeaderboardQuery.h"
#include "framework/platform/PlatformSystem.h"
#include "framework/players/PlatformAccountId.h"

namespace Korvo {

class Leaderboards : public PlatformSystem::Module, public std::enable_shared_from_this<Leaderboards> {
public:
    struct LeaderboardScore {
        LeaderboardScore(std::int64_t rank, Players::PlatformAccountId platformAccountId,
                         std::optional<std::string> displayName, float score);

        // 1 is the best.
        std::int64_t rank;
        Players::PlatformAccountId platformAccountId;
        // None when the service gave no usable name.
        std::optional<std::string> displayName;
        float score;
    };
    using ScoresCallback =
        std::function<void(const std::string& leaderboardId, const std::optional<std::vector<LeaderboardScore>>& scores)>;

    // Records the parent, whose routine host runs the fetches and whose services answer them.
    void Setup(PlatformSystem& parent) override;
    void Cleanup() override;
    // Between Setup and Cleanup.
    bool IsSetUp() const { return parent != nullptr; }

    bool AreLeaderboardsSupported() const { return true; }
    bool IsLeaderboardsUISupported() const { return true; }
    // Whether the game service has a local user and that user is authenticated; the account is not
    // consulted.
    bool AreLeaderboardsAvailableForPlayer(const Players::PlatformAccountId& platformAccountId) const;
    // Nothing to do: the achievements module authenticates.
    void InitialiseLeaderboardsForPlayer(const Players::PlatformAccountId& /*platformAccountId*/) {}

    // Posts the score truncated toward zero (NaN as 0, beyond the 64-bit range as its nearest end);
    // skipped while leaderboards are unavailable; the service's errors are swallowed.
    void WriteToLeaderboard(const Players::PlatformAccountId& platformAccountId, const std::string& leaderboardId,
                            float scoreToWrite);

    // The numOfScoresToGet rows centred on the local user's rank; none when the user has no row.
    void GetLeaderboardScores_AroundPlayer(const Players::PlatformAccountId& platformAccountId,
                                           const std::string& leaderboardId, int numOfScoresToGet,
                                           const ScoresCallback& callback);
    // The first 30 rows among the local user and their friends.
    void GetLeaderboardScores_PlayersFriends(const Players::PlatformAccountId& platformAccountId,
                                             const std::string& leaderboardId, const ScoresCallback& callback);
    // The best numOfScoresToGet rows overall, asked from rank 0.
    void GetLeaderboardScores_BestScores(const std::string& leaderboardId, int numOfScoresToGet,
                                         const ScoresCallback& callback);

    // The screens: each opens only while leaderboards are available; the service's errors are
    // swallowed.
    void ShowAllLeaderboardsUI();
    void ShowLeaderboardsUI_AroundPlayer(const Players::PlatformAccountId& platformAccountId,
                                         const std::string& leaderboardId);
    void ShowLeaderboardsUI_PlayersFriends(const Players::PlatformAccountId& platformAccountId,
                                           const std::string& leaderboardId);
    void ShowLeaderboardsUI_BestScores(const std::string& leaderboardId);

    // Finds the local user's rank with a one-row load of `query`, then loads the rows around it
    // (RangeAroundRank) through GetScores; none when the user has no row.
    Engine::Routine GetScoresAroundPlayer(Players::PlatformAccountId platformAccountId,
                                          std::shared_ptr<LeaderboardQuery> query, int numOfScoresToGet,
                                          ScoresCallback callback);
    // Loads the rows of `query`, asks the service for the names not yet cached, and calls back with
    // one record per row; none when there are no rows.
    Engine::Routine GetScores(std::shared_ptr<LeaderboardQuery> query, ScoresCallback callback);

    // The range of n rows around `rank`: from rank - floor(n / 2), |rank + ceil(n / 2) - from| rows.
    // No lower bound is applied: rank 2 with n = 7 starts at -1.
    static LeaderboardQuery::Range RangeAroundRank(std::int64_t rank, int numOfScoresToGet);

    // Game-service user identifier to user name. Entries are only added, never replaced or removed.
    const std::map<std::string, std::string>& UserDisplayNameCache() const { return userDisplayNameCache; }

private:
    // What a fetch starts with once its arguments are checked: a query of the leaderboard, or none
    // after calling back with none when leaderboards are unavailable or no query can be made.
    std::shared_ptr<LeaderboardQuery> CreateQuery(const std::string& leaderboardId, const ScoresCallback& callback) const;
    // The game service while the module is set up; null otherwise.
    Services::IGameService* GameService() const;
    // The game service when its local user is authenticated; null otherwise.
    Services::IGameService* AvailableGameService() const;
    // The service's screen of one leaderboard, while available.
    void ShowLeaderboardUI(const std::string& leaderboardId);

    std::map<std::string, std::string> userDisplayNameCache;
};

} // namespace Korvo
