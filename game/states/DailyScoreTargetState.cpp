/*
 * Measures the day's score against the target ladder and handles the way out of that screen. The
 * static helpers turn a score into targets reached, the next target and the fill of each bar.
 * QuitToGameSelectState abandons the quiz, then takes one of two routes: through the advertising
 * question, whose answer changes state later, or straight to the game selection, with a store
 * review requested on the way when enough sessions have passed.
 */
#include "game/states/DailyScoreTargetState.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "framework/core/GameStateSystem.h"
#include "framework/core/Systems.h"
#include "framework/platform/PlatformServices.h"
#include "framework/platform/PlatformSystem.h"
#include "game/services/AdvertisingSystem.h"
#include "game/services/PrimarySaveGame.h"
#include "game/services/ZemloSaveGame.h"
#include "game/states/GameSelectState.h"
#include "game/states/InGameState.h"
#include "game/states/PersonalisedAdvertisements_AreYouSureState.h"

namespace GameStates {

std::int32_t DailyScoreTargetState::GetCurrentDailyScore() const {
    const std::shared_ptr<ZemloSaveGame> saveGame = PrimarySaveGame::Get();
    return saveGame ? saveGame->dailyScore : 0;
}

// The loop stops before the last entry, so the top target is never counted: 16000 gives 2, and so
// does 50000. Reaching a target exactly counts.
std::int32_t DailyScoreTargetState::NumOfTargetsReached(float score) {
    std::int32_t reached = 0;
    for (std::size_t i = 0; i + 1 < ScoreTargets.size(); ++i) {
        if (score >= static_cast<float>(ScoreTargets[i])) {
            ++reached;
        }
    }
    return reached;
}

// The count of targets reached doubles as the index of the next one: 0 gives 8000 and 2 gives
// 40000. Negative counts are treated as 0 and larger ones as the last index.
std::int32_t DailyScoreTargetState::NextTarget(std::int32_t reached) {
    const auto index = std::clamp<std::size_t>(static_cast<std::size_t>(std::max(reached, 0)), 0, ScoreTargets.size() - 1);
    return ScoreTargets[index];
}

// For index 1 and a score of 11500 this is (11500 - 8000) / (15000 - 8000) = 0.5. Equal
// neighbouring targets would divide by zero, so they give an empty bar. The index must lie within
// ScoreTargets.
float DailyScoreTargetState::TargetFill(std::size_t index, float score) {
    const auto lo = static_cast<float>(index == 0 ? 0 : ScoreTargets[index - 1]);
    const auto hi = static_cast<float>(ScoreTargets[index]);
    if (lo == hi) {
        return 0.0f;
    }
    return std::clamp((score - lo) / (hi - lo), 0.0f, 1.0f);
}

void DailyScoreTargetState::QuitToGameSelectState() {
    const std::shared_ptr<ZemloSaveGame> saveGame = PrimarySaveGame::GetValidated();
    gameStateSystem->GetState<InGameState>().AbandonQuiz();
    Korvo::GameStateSystem* states = gameStateSystem;
    if (saveGame && saveGame->userAge == ZemloSaveGame::UserAge::SixteenOrAbove &&
        saveGame->personalisedAdsChoice == ZemloSaveGame::DataCollectionChoice::Unknown) {
        // Runs when the player answers, after this method has returned, so it fetches the save
        // game again. The choice is stored even when no advertising system exists to receive it.
        const auto answer = [states](bool consents) {
            if (const std::shared_ptr<ZemloSaveGame> answered = PrimarySaveGame::Get()) {
                answered->personalisedAdsChoice = consents ? ZemloSaveGame::DataCollectionChoice::ConsentGiven
                                                           : ZemloSaveGame::DataCollectionChoice::ConsentNotGiven;
                PrimarySaveGame::WriteToDisk();
            }
            if (auto* advertising = Korvo::Systems::Get<AdvertisingSystem>()) {
                advertising->SetUserConsentToPersonalisedAds(consents);
            }
            states->ChangeState<GameSelectState>();
        };
        auto& question = states->GetState<PersonalisedAdvertisements_AreYouSureState>();
        question.Setup([answer] { answer(true); }, [answer] { answer(false); }, true);
        states->ChangeState(&question);
        return;
    }
    // The counts are unsigned, so std::min keeps the subtraction from wrapping when the stored
    // request count is the larger: 5 played and 9 recorded gives 0, not a huge number. With no
    // earlier request, 3 sessions are enough (3 - 0 > 2); the next request then needs 6.
    if (saveGame && saveGame->numOfSessionsPlayed > SessionsBetweenReviewRequests &&
        saveGame->numOfSessionsPlayed - std::min(saveGame->numOfSessionsPlayed,
                                                 saveGame->numOfSessionsPlayedWhenReviewWasRequested) >
            SessionsBetweenReviewRequests) {
        saveGame->numOfSessionsPlayedWhenReviewWasRequested = saveGame->numOfSessionsPlayed;
        // Written at once: kept in memory only, a player who plays one game per start would be
        // asked at every start.
        PrimarySaveGame::WriteToDisk();
        RequestStoreReview();
    }
    states->ChangeState<GameSelectState>();
}

void DailyScoreTargetState::RequestStoreReview() {
    auto* platform = Korvo::Systems::Get<Korvo::PlatformSystem>();
    if (platform == nullptr) {
        return;
    }
    try {
        Services::IStoreReviewService& review = platform->GetPlatformServices().StoreReview();
        // The callback has its own try because the outer one covers only exceptions raised before
        // RequestReviewFlow returns.
        review.RequestReviewFlow([&review](const std::optional<Services::ReviewFlow>& flow, const std::string& error) {
            if (!flow || !error.empty()) {
                return;
            }
            try {
                review.LaunchReviewFlow(*flow, [] {});
            } catch (const std::exception&) {
                // Swallowed like every review error.
            }
        });
    } catch (const std::exception&) {
        // The review is a courtesy: the flow never waits for it, nor fails with it.
    }
}

} // namespace GameStates
