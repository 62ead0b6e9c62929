#include "game/services/ZemloSaveGame.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/serialization/FormatError.h"
#include "framework/players/CurrentLocalTime.h"
#include "framework/util/BytePacking.h"
#include "game/services/SavedGameModeGUIDs.h"
#include "game/services/SerializableDictionaryCheck.h"

ZemloSaveGame::ZemloSaveGame(Korvo::Players::PlatformAccountId platformAccountId)
    : SaveGameBase(std::move(platformAccountId)) {
    Validate();
}

namespace {

template <class E>
bool IsWithin(E value, E first, E last) {
    return value >= first && value <= last;
}

// A stored volume as a volume: within 0 to 1, and full when it is no number.
float AsVolume(float stored) { return std::isnan(stored) ? 1.0f : std::clamp(stored, 0.0f, 1.0f); }

} // namespace

ZemloSaveGame::ZemloSaveGame(Korvo::Players::SaveGameEntries& entries) : SaveGameBase(entries) {
    DescribeOwnEntries(entries, *this);
    if (gameModeSavedData && !SerializableDictionaryCheck::IsWellFormed(*gameModeSavedData)) {
        throw Engine::Serialization::FormatError("The stored gameModeSavedData is not a well-formed table.");
    }
    // Stored values outside their ranges read as unset.
    if (!IsWithin(userAge, UserAge::Unknown, UserAge::SixteenOrAbove)) {
        userAge = UserAge::Unknown;
    }
    for (DataCollectionChoice* choice : {&dataCollectionChoice, &personalisedAdsChoice}) {
        if (!IsWithin(*choice, DataCollectionChoice::Unknown, DataCollectionChoice::ConsentNotGiven)) {
            *choice = DataCollectionChoice::Unknown;
        }
    }
    using Korvo::Language::Language;
    if (!IsWithin(languageOverride, Language::None, Language::Filipino)) {
        languageOverride = Language::None;
    }
    sfxVolume = AsVolume(sfxVolume);
    musicVolume = AsVolume(musicVolume);
}

void ZemloSaveGame::Validate() {
    try {
        if (!gameModeSavedData) {
            gameModeSavedData = std::make_shared<GameModeSavedDataTable>();
        }
        for (const std::string_view guid : SavedGameModeGUIDs) {
            const std::string key(guid);
            if (!gameModeSavedData->ContainsKey(key)) {
                gameModeSavedData->Add(key, GameModeSavedData{});
            }
        }
    } catch (...) {
        // The record stays as far as validation got.
    }
}

void ZemloSaveGame::Reset() {
    Validate();
    if (gameModeSavedData) {
        gameModeSavedData->Clear();
    }
    numOfSessionsPlayedWhenReviewWasRequested = 0;
    isSFXMuted = false;
    isMusicMuted = false;
    personalisedAdsChoice = DataCollectionChoice::Unknown;
    numOfSessionsPlayed = 0;
    sfxVolume = 1.0f;
    musicVolume = 1.0f;
    userAge = UserAge::Unknown;
    dataCollectionChoice = DataCollectionChoice::Unknown;
    isVibrationEnabled = true;
    isVibrationDisabled = false;
    languageOverride = Korvo::Language::Language::None;
    dateOfLastDailyScoreWrite = Korvo::Players::CurrentLocalTime();
    dailyScore = 0;
}

void ZemloSaveGame::ResetGameModeHighScores() {
    if (!gameModeSavedData) {
        return;
    }
    for (const std::string& key : gameModeSavedData->Keys()) {
        GameModeSavedData data = (*gameModeSavedData)[key];
        data.highScore = 0;
        data.lifetimeScore = 0;
        gameModeSavedData->Set(key, data);
    }
}

std::vector<std::uint8_t> ZemloSaveGame::Pack() const { return Korvo::BytePacking::Pack(*this); }
