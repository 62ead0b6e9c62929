#include "game/services/AchievementsSystem.h"

#include <algorithm>
#include <memory>

#include "framework/core/GameStateSystem.h"
#include "framework/platform/Achievements.h"
#include "framework/platform/PlatformServices.h"
#include "framework/platform/PlatformSystem.h"
#include "framework/players/Player.h"
#include "game/quiz/GameMode.h"
#include "game/quiz/GameServiceIds.h"
#include "game/quiz/Quiz.h"
#include "game/quiz/Regions.h"
#include "game/services/AnalyticsSystem.h"
#include "game/services/GameServiceAchievements.h"
#include "game/services/PrimarySaveGame.h"
#include "game/services/ZemloSaveGame.h"
#include "game/states/InGameState.h"

namespace {

const char* const StreakAchievements[3] = {GameServiceIds::Streak5Achievement, GameServiceIds::Streak25Achievement,
                                           GameServiceIds::Streak50Achievement};

} // namespace

float AchievementsSystem::Progress(float measure, float threshold) {
    return 100.0f * std::min(std::max(measure / threshold, 0.0f), 1.0f);
}

void AchievementsSystem::Setup() {
    Korvo::PlatformSystem* platform = Korvo::Systems::Get<Korvo::PlatformSystem>();
    if (platform == nullptr || !platform->achievements || !platform->achievements->AreAchievementsSupported()) {
        return;
    }
    achievements = platform->achievements.get();
    platform->GetPlatformServices().DeclareAchievements(GameServiceAchievements::Descriptions());
    if (auto* states = Korvo::Systems::Get<Korvo::GameStateSystem>()) {
        inGameState = &states->GetState<GameStates::InGameState>();
        inGameState->onQuizStateChanged.Add(this, &AchievementsSystem::OnQuizStateChanged);
    }
    Quiz::OnScoreIncreased.Add(this, &AchievementsSystem::CheckForPostQuestionAchievements);
    analytics = Korvo::Systems::Get<AnalyticsSystem>();
}

void AchievementsSystem::Cleanup() {
    if (inGameState != nullptr) {
        inGameState->onQuizStateChanged.Remove(this, &AchievementsSystem::OnQuizStateChanged);
    }
    if (achievements != nullptr) {
        Quiz::OnScoreIncreased.Remove(this, &AchievementsSystem::CheckForPostQuestionAchievements);
    }
    inGameState = nullptr;
    achievements = nullptr;
    analytics = nullptr;
    loggedAsUnlocked.clear();
}

void AchievementsSystem::CheckForPostQuestionAchievements(std::int32_t /*scoreDelta*/) {
    if (inGameState == nullptr || inGameState->isPracticeModeEnabled || !inGameState->activeGameMode) {
        return;
    }
    const GameMode& mode = *inGameState->activeGameMode;
    CheckScoreAchievements(inGameState->GetCurrentScoreExcludingBonuses());
    const auto streak = static_cast<float>(Quiz::GetCurrentStreak());
    for (std::size_t i = 0; i < std::size(StreakAchievements); ++i) {
        Report(StreakAchievements[i], Progress(streak, static_cast<float>(StreakThresholds[i])));
    }
    if (const std::optional<std::string> lifetimeId = mode.LifetimeScoreAchievementId()) {
        std::uint32_t lifetimeScore = 0;
        const std::shared_ptr<ZemloSaveGame> saveGame = PrimarySaveGame::Get();
        if (saveGame && saveGame->gameModeSavedData) {
            lifetimeScore = saveGame->gameModeSavedData->Get(mode.GUID().GUID, {}).lifetimeScore;
        }
        Report(*lifetimeId, Progress(static_cast<float>(lifetimeScore), static_cast<float>(LifetimeScoreThreshold)));
    }
}

void AchievementsSystem::OnQuizStateChanged(QuizState newState) {
    if (newState != QuizState::GameOver || inGameState == nullptr || inGameState->isPracticeModeEnabled ||
        !inGameState->activeGameMode) {
        return;
    }
    CheckExplorerAchievement();
    CheckScoreAchievements(inGameState->GetCurrentScoreIncludingBonuses());
}

void AchievementsSystem::CheckExplorerAchievement() {
    const std::shared_ptr<ZemloSaveGame> saveGame = PrimarySaveGame::Get();
    if (!saveGame || !saveGame->gameModeSavedData) {
        return;
    }
    for (std::string_view guid : ExplorerGameModeGUIDs) {
        GameModeSavedData statistics;
        if (!saveGame->gameModeSavedData->TryGetValue(std::string(guid), statistics) || statistics.numOfGamesPlayed == 0) {
            return;
        }
    }
    Report(GameServiceIds::ExplorerAchievement, 100.0f);
}

void AchievementsSystem::CheckScoreAchievements(std::int32_t score) {
    const GameMode& mode = *inGameState->activeGameMode;
    if (const std::optional<std::string> proId = mode.ProAchievementId()) {
        Report(*proId, Progress(static_cast<float>(score), static_cast<float>(ProScoreThreshold)));
    }
    if (const std::optional<std::string> masterId = mode.MasterAchievementId();
        masterId && dynamic_cast<const GameModes::Regions*>(&mode) == nullptr) {
        Report(*masterId, Progress(static_cast<float>(score), static_cast<float>(MasterScoreThreshold)));
    }
}

void AchievementsSystem::Report(const std::string& achievementId, float percentComplete) {
    const std::shared_ptr<Korvo::Players::Player> player = PrimarySaveGame::Player();
    if (achievements == nullptr || !player || !player->platformAccountId.IsValid() || achievementId.empty()) {
        return;
    }
    achievements->UnlockAchievement(player->platformAccountId, achievementId, percentComplete);
    if (percentComplete < 100.0f) {
        return;
    }
    if (const auto& cached = achievements->CachedAchievements()) {
        for (const Services::AchievementProgress& known : *cached) {
            if (known.id == achievementId && (known.completed || known.percent >= 100.0)) {
                loggedAsUnlocked.insert(achievementId);
            }
        }
    }
    if (loggedAsUnlocked.insert(achievementId).second && analytics != nullptr) {
        analytics->LogAchievementUnlock(achievementId, percentComplete);
    }
}
