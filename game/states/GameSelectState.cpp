/*
 * Takes the player from a chosen mode to the next screen. ProceedToNextState may first put the
 * data collection question in between; the answer is stored, passed to analytics and advertising,
 * and the same method is called again with the same choice. It then leads to the region selection
 * for the regions group, or creates the mode and moves on to the pre-game state.
 */
#include "game/states/GameSelectState.h"

#include <memory>

#include "framework/core/GameStateSystem.h"
#include "framework/core/Systems.h"
#include "framework/platform/Analytics.h"
#include "framework/platform/PlatformSystem.h"
#include "game/quiz/GameMode.h"
#include "game/services/AdvertisingSystem.h"
#include "game/services/PrimarySaveGame.h"
#include "game/services/ZemloSaveGame.h"
#include "game/states/DataCollectionRequest_AreYouSureState.h"
#include "game/states/InGameState.h"
#include "game/states/PreGameState.h"
#include "game/states/RegionSelectState.h"
#include "game/states/TitleState.h"

namespace GameStates {

// Drops the mode left from an earlier choice; the route to the region selection sets none here, so
// an old one would otherwise remain.
void GameSelectState::OnStateEnabled() { gameStateSystem->GetState<InGameState>().activeGameMode.reset(); }

void GameSelectState::ProceedToNextState(const std::string& gameModeGUID) {
    auto* platform = Korvo::Systems::Get<Korvo::PlatformSystem>();
    const bool isAnalyticsSupported = platform != nullptr && platform->analytics && platform->analytics->IsAnalyticsSupported();
    const std::shared_ptr<ZemloSaveGame> saveGame = PrimarySaveGame::Get();
    if (isAnalyticsSupported && saveGame && saveGame->userAge == ZemloSaveGame::UserAge::SixteenOrAbove &&
        saveGame->dataCollectionChoice == ZemloSaveGame::DataCollectionChoice::Unknown) {
        // The GUID is captured by value because the question outlives this call. Storing the
        // choice must come before the repeated call: once it is no longer Unknown, the condition
        // above fails and the question is not asked twice. If the save game has gone by then, the
        // condition fails as well.
        const auto answer = [this, gameModeGUID](bool consents) {
            if (const std::shared_ptr<ZemloSaveGame> answered = PrimarySaveGame::Get()) {
                answered->dataCollectionChoice = consents ? ZemloSaveGame::DataCollectionChoice::ConsentGiven
                                                          : ZemloSaveGame::DataCollectionChoice::ConsentNotGiven;
                PrimarySaveGame::WriteToDisk();
            }
            if (auto* answeredPlatform = Korvo::Systems::Get<Korvo::PlatformSystem>(); answeredPlatform && answeredPlatform->analytics) {
                answeredPlatform->analytics->SetUserDataCollectionConsent(consents);
            }
            if (auto* advertising = Korvo::Systems::Get<AdvertisingSystem>()) {
                advertising->SetUserConsentToSendingDataOutsideOfTheirCountry(consents);
            }
            ProceedToNextState(gameModeGUID);
        };
        auto& question = gameStateSystem->GetState<DataCollectionRequest_AreYouSureState>();
        question.Setup([answer] { answer(true); }, [answer] { answer(false); }, true);
        gameStateSystem->ChangeState(&question);
        return;
    }
    // This GUID stands for a group rather than a playable mode, so it is caught before a mode is
    // created from it.
    if (gameModeGUID == RegionsGroupGUID) {
        gameStateSystem->ChangeState<RegionSelectState>();
        return;
    }
    // Set before the change of state, so the mode is in place when the pre-game state is entered.
    gameStateSystem->GetState<InGameState>().activeGameMode = GameMode::CreateGameModeFromGUID(gameModeGUID);
    gameStateSystem->ChangeState<PreGameState>();
}

void GameSelectState::GoBackToPreviousState() { gameStateSystem->ChangeState<TitleState>(); }

} // namespace GameStates
