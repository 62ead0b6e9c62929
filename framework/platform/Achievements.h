#pragma once
// Achievements: the local user's achievements on the platform's game service. This module also
// performs the one sign-in to the game service that the game relies on: initialising achievements
// for the player activates the game service and authenticates its local user, after which
// achievements and leaderboards are available. Until then unlocks are dropped silently.
//
// The cache holds the achievements as loaded after authentication; later unlocks do not change
// it. Only the argument errors of UnlockAchievement are raised: the service's failures are not
// reported. Answers reach the module only while it is owned through std::shared_ptr, as the
// platform system owns it. Main thread only.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/platform/PlatformSystem.h"
#include "framework/players/PlatformAccountId.h"
#include "services/gameservice/Achievement.h"
#include "services/gameservice/IGameService.h"

namespace Korvo {

class Achievements : public PlatformSystem::Module, public std::enable_shared_from_this<Achievements> {
public:
    using UnlockedCallback = std::function<void(const std::string& platformAccountId,
                                                const std::string& achievementType, float percentComplete)>;

    // Records the parent, whose services this module uses.
    void Setup(PlatformSystem& parent) override;
    void Cleanup() override;

    bool AreAchievementsSupported() const { return true; }
    bool IsAchievementsUISupported() const { return true; }
    // Makes the game service the active one and asks it to authenticate its local user; once it
    // answers, whatever the outcome, OnAuthenticationCompleted runs.
    void InitialiseAchievementsForPlayer(const Players::PlatformAccountId& platformAccountId);
    // Whether the game service has a local user and that user is authenticated; the account is not
    // consulted.
    bool AreAchievementsAvailableForPlayer(const Players::PlatformAccountId& platformAccountId) const;
    // Reports progress (100 is completed) while the local user is authenticated; dropped, not
    // queued, before. The argument checks come first.
    void UnlockAchievement(const Players::PlatformAccountId& platformAccountId, const std::string& achievementId,
                           float percentComplete);
    // Calls back at once with 100 when the cache holds `achievementType` at 100 percent or
    // completed, else with 0.
    void IsAchievementUnlocked(const Players::PlatformAccountId& platformAccountId,
                               const std::string& achievementType, const UnlockedCallback& callback) const;
    // Opens the game service's achievements screen without checking the sign-in; nothing while no
    // game service is active.
    void ShowAchievementsUI();
    // Loads the local user's achievements into the cache; a failed load leaves the cache as it was.
    void OnAuthenticationCompleted(bool success);

    // The achievements as last loaded; none until the first load has finished.
    const std::optional<std::vector<Services::AchievementProgress>>& CachedAchievements() const {
        return cachedAchievements;
    }

private:
    // The active game service while the module is set up; null otherwise.
    Services::IGameService* GameService() const;

    std::optional<std::vector<Services::AchievementProgress>> cachedAchievements;
};

} // namespace Korvo
