#include "game/services/LeaderboardsSystem.h"

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/core/GameStateSystem.h"
#include "framework/platform/PlatformServices.h"
#include "framework/platform/Leaderboards.h"
#include "framework/platform/PlatformSystem.h"
#include "framework/players/Player.h"
#include "game/quiz/GameMode.h"
#include "game/services/AnalyticsSystem.h"
#include "game/services/PrimarySaveGame.h"
#include "game/states/InGameState.h"

void LeaderboardsSystem::Setup() {
    Korvo::PlatformSystem* platform = Korvo::Systems::Get<Korvo::PlatformSystem>();
    if (platform == nullptr || !platform->leaderboards || !platform->leaderboards->AreLeaderboardsSupported()) {
        return;
    }
    leaderboards = platform->leaderboards.get();
    platform->GetPlatformServices().DeclareLeaderboards(Descriptions());
    if (auto* states = Korvo::Systems::Get<Korvo::GameStateSystem>()) {
        inGameState = &states->GetState<GameStates::InGameState>();
        inGameState->onQuizStateChanged.Add(this, &LeaderboardsSystem::OnQuizStateChanged);
    }
    analytics = Korvo::Systems::Get<AnalyticsSystem>();
}

std::vector<Services::LeaderboardDescription> LeaderboardsSystem::Descriptions() {
    std::vector<Services::LeaderboardDescription> descriptions;
    const Engine::TypeRegistry& types = Engine::Runtime::Current().Types();
    if (const Engine::TypeInfo* base = types.Find<GameMode>()) {
        for (const Engine::TypeInfo* type : types.CreatableTypesDerivedFrom(*base)) {
            const std::unique_ptr<GameMode> mode = type->Create<GameMode>();
            if (const std::optional<std::string> id = mode ? mode->LeaderboardId() : std::nullopt; id && !id->empty()) {
                descriptions.push_back({*id, mode->Name()});
            }
        }
    }
    return descriptions;
}

void LeaderboardsSystem::Cleanup() {
    if (inGameState != nullptr) {
        inGameState->onQuizStateChanged.Remove(this, &LeaderboardsSystem::OnQuizStateChanged);
    }
    inGameState = nullptr;
    leaderboards = nullptr;
    analytics = nullptr;
}

void LeaderboardsSystem::OnQuizStateChanged(QuizState newState) {
    if (newState == QuizState::GameOver && inGameState != nullptr && !inGameState->isPracticeModeEnabled) {
        WriteScoreToLeaderboard();
    }
}

void LeaderboardsSystem::WriteScoreToLeaderboard() {
    if (leaderboards == nullptr || inGameState == nullptr || !inGameState->activeGameMode) {
        return;
    }
    const std::int32_t score = inGameState->GetCurrentScoreIncludingBonuses();
    const std::optional<std::string> leaderboardId = inGameState->activeGameMode->LeaderboardId();
    const std::shared_ptr<Korvo::Players::Player> player = PrimarySaveGame::Player();
    if (score <= 0 || !leaderboardId || leaderboardId->empty() || !player || !player->platformAccountId.IsValid()) {
        return;
    }
    leaderboards->WriteToLeaderboard(player->platformAccountId, *leaderboardId, static_cast<float>(score));
    if (analytics != nullptr) {
        analytics->LogLeaderboardScore(*leaderboardId, score);
    }
}
