#pragma once
// IGameService: the platform's game service (sign-in, leaderboards, achievements, their screens).
// Every request answers through its callback on a later frame, never from within the call.

#include "services/gameservice/Achievement.h"
#include "services/gameservice/LeaderboardScores.h"
#include "services/gameservice/LocalUser.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Services {

class IGameService {
public:
    using AuthenticateCallback = std::function<void(bool success, const LocalUser& user)>;
    using ResultCallback = std::function<void(bool success)>;
    using ScoresCallback = std::function<void(const LeaderboardScores& scores)>;
    using ProfilesCallback = std::function<void(const std::vector<UserProfile>& profiles)>;
    using AchievementsCallback =
        std::function<void(bool success, const std::vector<AchievementProgress>& achievements)>;

    virtual ~IGameService() = default;

    // Signs in the device's user, who counts as authenticated from the answer on; the other requests
    // fail until then.
    virtual void Authenticate(AuthenticateCallback callback) = 0;
    virtual bool IsAuthenticated() const = 0;
    virtual const LocalUser& GetLocalUser() const = 0;

    // Posts the local user's score; the user's best score on the leaderboard is kept.
    virtual void ReportScore(const std::string& leaderboardId, std::int64_t score, ResultCallback callback) = 0;
    // The rows ranked rangeStart to rangeStart + rangeCount - 1 (1 is the best; a start below 1 reads
    // as 1) among the users of the scope, with the local user's row.
    virtual void LoadScores(const std::string& leaderboardId, LeaderboardUserScope userScope,
                            LeaderboardTimeScope timeScope, std::int64_t rangeStart, std::int64_t rangeCount,
                            ScoresCallback callback) = 0;
    // The profiles of the known users among userIds, in the order asked; unknown ones are left out.
    virtual void LoadUserProfiles(const std::vector<std::string>& userIds, ProfilesCallback callback) = 0;

    // Declares the game's achievements (a repeated identifier replaces its description); progress can
    // only be reported on declared ones.
    virtual void RegisterAchievements(const std::vector<AchievementDescription>& achievements) = 0;
    // Raises the local user's progress on an achievement to percent (0 to 100); it is never lowered.
    virtual void ReportProgress(const std::string& achievementId, double percent, ResultCallback callback) = 0;
    // The local user's progress on every declared achievement, in declaration order.
    virtual void LoadAchievements(AchievementsCallback callback) = 0;

    // Declares the game's leaderboards for the service's screens (a repeated identifier replaces its
    // description); scores can be posted to any identifier.
    virtual void RegisterLeaderboards(const std::vector<LeaderboardDescription>& leaderboards) = 0;

    virtual void ShowAchievementsUI() = 0;
    // The service's screen listing every leaderboard.
    virtual void ShowAllLeaderboardsUI() = 0;
    // The service's screen of one leaderboard.
    virtual void ShowLeaderboardUI(const std::string& leaderboardId) = 0;
};

} // namespace Services
