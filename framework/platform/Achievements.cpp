#include "framework/platform/Achievements.h"

#include "engine/core/Exceptions.h"
#include "framework/platform/PlatformServices.h"

namespace Korvo {

void Achievements::Setup(PlatformSystem& platform) { parent = &platform; }

void Achievements::Cleanup() { parent = nullptr; }

Services::IGameService* Achievements::GameService() const {
    return parent != nullptr ? parent->GetPlatformServices().GameService() : nullptr;
}

void Achievements::InitialiseAchievementsForPlayer(const Players::PlatformAccountId& /*platformAccountId*/) {
    if (parent == nullptr) {
        return;
    }
    try {
        PlatformServices& services = parent->GetPlatformServices();
        services.ActivateGameService();
        services.GameService()->Authenticate(
            [self = weak_from_this()](bool success, const Services::LocalUser& /*user*/) {
                if (const std::shared_ptr<Achievements> module = self.lock()) {
                    module->OnAuthenticationCompleted(success);
                }
            });
    } catch (...) {
        // A failed sign-in leaves achievements and leaderboards unavailable; nobody is told.
    }
}

bool Achievements::AreAchievementsAvailableForPlayer(const Players::PlatformAccountId& /*platformAccountId*/) const {
    const Services::IGameService* service = GameService();
    return service != nullptr && service->IsAuthenticated();
}

void Achievements::UnlockAchievement(const Players::PlatformAccountId& platformAccountId,
                                     const std::string& achievementId, float percentComplete) {
    if (!platformAccountId.IsValid()) {
        throw Engine::ArgumentError("Cannot unlock achievement - platformAccountId is not set");
    }
    if (achievementId.empty()) {
        throw Engine::ArgumentError("Cannot unlock achievement - achievementId is not set");
    }
    Services::IGameService* service = GameService();
    if (service == nullptr || !service->IsAuthenticated()) {
        return;
    }
    try {
        service->ReportProgress(achievementId, percentComplete, nullptr);
    } catch (...) {
        // A failed report is not the caller's concern.
    }
}

void Achievements::IsAchievementUnlocked(const Players::PlatformAccountId& platformAccountId,
                                         const std::string& achievementType, const UnlockedCallback& callback) const {
    if (!callback) {
        return;
    }
    if (cachedAchievements) {
        for (const Services::AchievementProgress& achievement : *cachedAchievements) {
            if (achievement.id == achievementType && (achievement.percent >= 100.0 || achievement.completed)) {
                callback(platformAccountId, achievementType, 100.0f);
                return;
            }
        }
    }
    callback(platformAccountId, achievementType, 0.0f);
}

void Achievements::ShowAchievementsUI() {
    if (Services::IGameService* service = GameService()) {
        service->ShowAchievementsUI();
    }
}

void Achievements::OnAuthenticationCompleted(bool /*success*/) {
    Services::IGameService* service = GameService();
    if (service == nullptr) {
        return;
    }
    try {
        service->LoadAchievements(
            [self = weak_from_this()](bool loaded, const std::vector<Services::AchievementProgress>& achievements) {
                const std::shared_ptr<Achievements> module = self.lock();
                if (module && loaded) {
                    module->cachedAchievements = achievements;
                }
            });
    } catch (...) {
        // A failed load leaves the cache as it was.
    }
}

} // namespace Korvo
