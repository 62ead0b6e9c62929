/*
 * Serves the profile screen: it validates the save game on entry, writes it on the way out and
 * opens the platform's own screens where they exist. The two destructive actions go through a
 * confirmation state that gets its callbacks before it becomes current. Either answer comes back
 * to the profile, which runs the entry validation again.
 */
#include "game/states/ProfileState.h"

#include <memory>

#include "engine/core/Exceptions.h"
#include "framework/core/GameStateSystem.h"
#include "framework/core/Systems.h"
#include "framework/platform/Achievements.h"
#include "framework/platform/Analytics.h"
#include "framework/platform/Leaderboards.h"
#include "framework/platform/PlatformSystem.h"
#include "game/services/PrimarySaveGame.h"
#include "game/services/ZemloSaveGame.h"
#include "game/states/DeleteCollectedData_AreYouSureState.h"
#include "game/states/ResetHighScores_AreYouSureState.h"
#include "game/states/TitleState.h"

namespace GameStates {

// Called for the validation alone; the returned save game is not used here.
void ProfileState::OnStateEnabled() { PrimarySaveGame::GetValidated(); }

void ProfileState::GoBackToPreviousState() {
    // Changes made in memory, such as cleared high scores, are written here before the title takes
    // over.
    PrimarySaveGame::WriteToDisk();
    gameStateSystem->ChangeState<TitleState>();
}

void ProfileState::ShowAchievementsUI() {
    auto* platform = Korvo::Systems::Get<Korvo::PlatformSystem>();
    // The checks run left to right, so a missing platform or service ends the test before it is
    // dereferenced.
    if (platform != nullptr && platform->achievements && platform->achievements->IsAchievementsUISupported()) {
        platform->achievements->ShowAchievementsUI();
    }
}

void ProfileState::ShowLeaderboardsUI() {
    auto* platform = Korvo::Systems::Get<Korvo::PlatformSystem>();
    if (platform != nullptr && platform->leaderboards && platform->leaderboards->IsLeaderboardsUISupported()) {
        platform->leaderboards->ShowAllLeaderboardsUI();
    }
}

void ProfileState::ResetHighScores() {
    Korvo::GameStateSystem* states = gameStateSystem;
    auto& question = states->GetState<ResetHighScores_AreYouSureState>();
    question.Setup(
        [states] {
            // The save game is fetched when OK is pressed rather than captured with the question;
            // without one, nothing is reset and the profile still returns.
            if (const std::shared_ptr<ZemloSaveGame> saveGame = PrimarySaveGame::Get()) {
                saveGame->ResetGameModeHighScores();
            }
            states->ChangeState<ProfileState>();
        },
        [states] { states->ChangeState<ProfileState>(); }, false);
    states->ChangeState(&question);
}

void ProfileState::DeleteCollectedData() {
    auto* platform = Korvo::Systems::Get<Korvo::PlatformSystem>();
    // Tested before the question is set up, so the player is never asked to confirm something the
    // platform cannot do.
    if (platform == nullptr || !platform->analytics || !platform->analytics->IsDeletingCollectedUserDataSupported()) {
        throw Engine::Exception("Deleting analytics data is not supported on this platform!");
    }
    Korvo::GameStateSystem* states = gameStateSystem;
    auto& question = states->GetState<DeleteCollectedData_AreYouSureState>();
    question.Setup(
        [states] {
            // Looked up afresh because the answer comes later than the check above; if the service
            // has gone by then, the request is skipped.
            if (auto* answered = Korvo::Systems::Get<Korvo::PlatformSystem>(); answered != nullptr && answered->analytics) {
                answered->analytics->DeleteCollectedUserData();
            }
            states->ChangeState<ProfileState>();
        },
        [states] { states->ChangeState<ProfileState>(); }, false);
    states->ChangeState(&question);
}

} // namespace GameStates
