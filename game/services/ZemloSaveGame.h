#pragma once
// ZemloSaveGame: the player's persistent record: statistics per game mode, session counters,
// audio and vibration preferences, age band and consent choices, the language override and the
// running daily score. Packed by BytePacking as the entries of SaveGameBase followed by the
// fields below in declaration order, each under its own name.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/serialization/DateTime.h"
#include "framework/language/Language.h"
#include "framework/players/PlatformAccountId.h"
#include "framework/players/SaveGameBase.h"
#include "framework/players/SaveGameEntries.h"
#include "game/services/GameModeSavedData.h"
#include "game/services/LanguageTypeName.h"
#include "game/util/SerializableDictionary.h"

class ZemloSaveGame final : public Korvo::Players::SaveGameBase {
public:
    enum class UserAge : std::int32_t {
        Unknown = 0,
        UnderSixteen = 1,
        SixteenOrAbove = 2,
    };
    friend constexpr std::string_view DescribeEnum(UserAge) { return "ZemloSaveGame+UserAge"; }

    enum class DataCollectionChoice : std::int32_t {
        Unknown = 0,
        ConsentGiven = 1,
        ConsentNotGiven = 2,
    };
    friend constexpr std::string_view DescribeEnum(DataCollectionChoice) { return "ZemloSaveGame+DataCollectionChoice"; }

    using GameModeSavedData = ::GameModeSavedData;
    using GameModeSavedDataTable = SerializableDictionary<std::string, GameModeSavedData>;

    static constexpr std::string_view TypeName = "ZemloSaveGame";

    // Keyed by the game mode's GUID; none until Validate creates it.
    std::shared_ptr<GameModeSavedDataTable> gameModeSavedData;
    std::uint32_t numOfSessionsPlayed = 0;
    // numOfSessionsPlayed when the store review was last requested.
    std::uint32_t numOfSessionsPlayedWhenReviewWasRequested = 0;
    float sfxVolume = 1.0f;
    float musicVolume = 1.0f;
    bool isSFXMuted = false;
    bool isMusicMuted = false;
    UserAge userAge = UserAge::Unknown;
    // Consent to analytics and to data leaving the player's country.
    DataCollectionChoice dataCollectionChoice = DataCollectionChoice::Unknown;
    DataCollectionChoice personalisedAdsChoice = DataCollectionChoice::Unknown;
    // The older vibration flag: kept and reset, never consulted.
    bool isVibrationEnabled = false;
    bool isVibrationDisabled = false;
    // None: follow the device language.
    Korvo::Language::Language languageOverride = Korvo::Language::Language::None;
    // Local time when dailyScore was last started afresh; the earliest date until Reset.
    Engine::Serialization::DateTime dateOfLastDailyScoreWrite;
    // The total score of the sessions finished on the calendar day of dateOfLastDailyScoreWrite.
    std::int32_t dailyScore = 0;

    // Every field at its default, no statistics table.
    ZemloSaveGame() = default;
    // For the account, created now, validated.
    explicit ZemloSaveGame(Korvo::Players::PlatformAccountId platformAccountId);
    // Reads the stored entries of the names above; others are skipped and missing ones keep
    // their defaults. A value out of its range reads as unset: an age band or consent choice as
    // Unknown, a language as None; a volume is clamped to 0 to 1, and is 1 when it is not a
    // number. Not validated. A statistics table that is not well formed raises
    // Engine::Serialization::FormatError.
    explicit ZemloSaveGame(Korvo::Players::SaveGameEntries& entries);

    // Creates the statistics table when missing and adds a zeroed entry for every game mode
    // that has none (in the order of SavedGameModeGUIDs); existing entries stay. Never raises:
    // an error leaves the record as far as it got.
    void Validate();
    // Validates, empties the statistics table and puts every game field back to its default,
    // except isVibrationEnabled (true) and dateOfLastDailyScoreWrite (now).
    void Reset() override;
    // Zeroes the high and lifetime scores of every mode present; games played stay.
    void ResetGameModeHighScores();
    std::vector<std::uint8_t> Pack() const override;

    template <class Visitor, class Self>
    static void Describe(Visitor& visitor, Self& value) {
        SaveGameBase::Describe(visitor, value);
        DescribeOwnEntries(visitor, value);
    }

private:
    template <class Visitor, class Self>
    static void DescribeOwnEntries(Visitor& visitor, Self& value) {
        visitor("gameModeSavedData", value.gameModeSavedData);
        visitor("numOfSessionsPlayed", value.numOfSessionsPlayed);
        visitor("numOfSessionsPlayedWhenReviewWasRequested", value.numOfSessionsPlayedWhenReviewWasRequested);
        visitor("sfxVolume", value.sfxVolume);
        visitor("musicVolume", value.musicVolume);
        visitor("isSFXMuted", value.isSFXMuted);
        visitor("isMusicMuted", value.isMusicMuted);
        visitor("userAge", value.userAge);
        visitor("dataCollectionChoice", value.dataCollectionChoice);
        visitor("personalisedAdsChoice", value.personalisedAdsChoice);
        visitor("isVibrationEnabled", value.isVibrationEnabled);
        visitor("isVibrationDisabled", value.isVibrationDisabled);
        visitor("languageOverride", value.languageOverride);
        visitor("dateOfLastDailyScoreWrite", value.dateOfLastDailyScoreWrite);
        visitor("dailyScore", value.dailyScore);
    }
};
