/*
 * Runs the title screen: a one-time sign-in on first entry, then the gate between Start and the
 * game selection. Sign-in gets a player and loads the save game, and the load's callback applies
 * what was saved to sound, language and platform services. Start reads the validated save game,
 * detours to the age question if needed, and otherwise passes the consents on. The age answer
 * comes back through OnUserConfirmedAge, which runs Start again.
 */
#include "game/states/TitleState.h"

#include <memory>

#include "framework/audio/MusicSystem.h"
#include "framework/audio/SFXSystem.h"
#include "framework/core/GameStateSystem.h"
#include "framework/core/Systems.h"
#include "framework/language/Localisation.h"
#include "framework/platform/Achievements.h"
#include "framework/platform/Analytics.h"
#include "framework/platform/Leaderboards.h"
#include "framework/platform/PlatformSystem.h"
#include "framework/players/Player.h"
#include "framework/players/PlayerSystem.h"
#include "game/services/AdvertisingSystem.h"
#include "game/services/PrimarySaveGame.h"
#include "game/services/ZemloSaveGame.h"
#include "game/states/AddNewPlayerError_NotificationState.h"
#include "game/states/GameSelectState.h"
#include "game/states/InGameState.h"
#include "game/states/ExploreState.h"
#include "game/states/InfoState.h"
#include "game/states/NeutralUserAgeRequestState.h"
#include "game/states/OptionsState.h"
#include "game/states/ProfileState.h"

namespace GameStates {

namespace {

// Folds three conditions into one pointer: null means no platform, no analytics service or no
// support. The service stays owned by the platform system, so callers must not delete it.
Korvo::Analytics* SupportedAnalytics() {
    auto* platform = Korvo::Systems::Get<Korvo::PlatformSystem>();
    if (platform == nullptr || !platform->analytics || !platform->analytics->IsAnalyticsSupported()) {
        return nullptr;
    }
    return platform->analytics.get();
}

} // namespace

void TitleState::OnStateEnabled() {
    // Done on each entry, ahead of the one-time check, so no mode from an earlier game stays
    // active at the title.
    gameStateSystem->GetState<InGameState>().activeGameMode.reset();
    if (isSetup) {
        return;
    }
    // Set before the attempt: the error notification below leads back to this state, and that
    // second entry must not start another sign-in.
    isSetup = true;
    auto* players = Korvo::Systems::Get<Korvo::Players::PlayerSystem>();
    std::shared_ptr<Korvo::Players::Player> player;
    if (players != nullptr) {
        // A local player who already exists is reused; a new one is added only when the list is
        // empty.
        player = players->LocalPlayers().empty() ? players->AddNewPlayer() : players->PrimaryPlayer();
    }
    if (!player) {
        Korvo::GameStateSystem* states = gameStateSystem;
        auto& notification = states->GetState<AddNewPlayerError_NotificationState>();
        notification.Setup([states] { states->ChangeState<TitleState>(); });
        states->ChangeState(&notification);
        return;
    }
    OnPlayerAdded(*player);
}

void TitleState::OnPlayerAdded(Korvo::Players::Player& player) {
    // The callback captures nothing and works on the player it is handed, so it does not rely on
    // this state or on the reference passed in here.
    player.saveData->LoadFromDisk<ZemloSaveGame>([](Korvo::Players::Player& loadedFor, std::shared_ptr<ZemloSaveGame> saveGame) {
        if (saveGame) {
            saveGame->Validate();
        } else {
            // No save game was loaded, so a fresh one is made for the account. It is attached to
            // the player's save data before the write, since the write goes through that object.
            saveGame = std::make_shared<ZemloSaveGame>(loadedFor.platformAccountId);
            loadedFor.saveData->saveGame = saveGame;
            saveGame->Reset();
            loadedFor.saveData->WriteToDisk(nullptr);
        }
        if (auto* music = Korvo::Systems::Get<Korvo::Audio::MusicSystem>()) {
            // Muting is stored as a flag, so the master volume is either 0 or 1 here.
            music->SetMasterVolume(saveGame->isMusicMuted ? 0.0f : 1.0f);
        }
        if (auto* sfx = Korvo::Systems::Get<Korvo::Audio::SFXSystem>()) {
            sfx->SetMasterVolume(saveGame->isSFXMuted ? 0.0f : 1.0f);
        }
        // An unsupported saved language leaves the current language source untouched.
        if (Korvo::Language::Localisation::IsLanguageSupported(saveGame->languageOverride)) {
            // The language is captured by value, so the function keeps working without the save
            // game and does not follow later changes to it.
            Korvo::Language::Localisation::GetOverridenCurrentSystemLanguage = [language = saveGame->languageOverride] {
                return language;
            };
        }
        if (auto* platform = Korvo::Systems::Get<Korvo::PlatformSystem>()) {
            if (platform->achievements && platform->achievements->AreAchievementsSupported()) {
                platform->achievements->InitialiseAchievementsForPlayer(loadedFor.platformAccountId);
            }
            if (platform->leaderboards && platform->leaderboards->AreLeaderboardsSupported()) {
                platform->leaderboards->InitialiseLeaderboardsForPlayer(loadedFor.platformAccountId);
            }
        }
        // Counted in memory, after the write of a new save game; a later write puts it on disk.
        saveGame->numOfSessionsPlayed += 1;
    });
}

void TitleState::ProceedToNextState() {
    const std::shared_ptr<ZemloSaveGame> saveGame = PrimarySaveGame::GetValidated();
    if (!saveGame) {
        return;
    }
    Korvo::Analytics* analytics = SupportedAnalytics();
    auto* advertising = Korvo::Systems::Get<AdvertisingSystem>();
    const bool areAdvertsAllowed = advertising != nullptr && advertising->AreAdvertsAllowed();
    // The age is asked only when analytics or adverts could use it. With neither available, an
    // unknown age goes straight on and counts as not over the limit below.
    if ((analytics != nullptr || areAdvertsAllowed) && saveGame->userAge == ZemloSaveGame::UserAge::Unknown) {
        gameStateSystem->ChangeState<NeutralUserAgeRequestState>();
        return;
    }
    // Each consent below is combined with the age, so a stored choice alone is not enough:
    // UnderSixteen with ConsentGiven still passes false. An age that is still Unknown gives false
    // as well.
    const bool over = saveGame->userAge == ZemloSaveGame::UserAge::SixteenOrAbove;
    const bool collects = saveGame->dataCollectionChoice == ZemloSaveGame::DataCollectionChoice::ConsentGiven;
    if (advertising != nullptr) {
        advertising->SetUserIsOverAgeLimit(over);
        advertising->SetUserConsentToPersonalisedAds(
            over && saveGame->personalisedAdsChoice == ZemloSaveGame::DataCollectionChoice::ConsentGiven);
        advertising->SetUserConsentToSendingDataOutsideOfTheirCountry(over && collects);
    }
    if (analytics != nullptr) {
        analytics->SetUserDataCollectionConsent(over && collects);
    }
    gameStateSystem->ChangeState<GameSelectState>();
}

void TitleState::OnUserConfirmedAge(bool isUserOverSixteen) {
    if (const std::shared_ptr<ZemloSaveGame> saveGame = PrimarySaveGame::Get()) {
        // The age must be stored before ProceedToNextState runs at the end, or the same question
        // would come up again.
        saveGame->userAge = isUserOverSixteen ? ZemloSaveGame::UserAge::SixteenOrAbove : ZemloSaveGame::UserAge::UnderSixteen;
        PrimarySaveGame::WriteToDisk();
    }
    if (auto* advertising = Korvo::Systems::Get<AdvertisingSystem>()) {
        advertising->SetUserIsOverAgeLimit(isUserOverSixteen);
    }
    ProceedToNextState();
}

void TitleState::ProceedToOptions() { gameStateSystem->ChangeState<OptionsState>(); }

void TitleState::ProceedToProfile() { gameStateSystem->ChangeState<ProfileState>(); }

void TitleState::ProceedToExplore() { gameStateSystem->ChangeState<ExploreState>(); }

void TitleState::ProceedToInfo() { gameStateSystem->ChangeState<InfoState>(); }

} // namespace GameStates
