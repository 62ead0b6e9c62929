#include "game/quiz/Flags.h"

#include <span>

#include "framework/loading/Libraries.h"
#include "game/quiz/CountryDataLibrary.h"
#include "game/quiz/GameServiceIds.h"
#include "game/quiz/QuestionManager.h"
#include "game/quiz/Quiz.h"

namespace GameModes {

const GameModeGUID& Flags::GUID() const {
    static const GameModeGUID guid = "flags";
    return guid;
}

Korvo::Language::LocalisationKey Flags::Name() const { return "GameMode_Flags"; }

Korvo::Language::LocalisationKey Flags::Description() const { return "GameMode_Flags_Desc"; }

Korvo::Language::LocalisationKey Flags::Prompt() const { return "GameMode_Flags_Prompt"; }

std::int32_t Flags::NumOfQuestionsInASession() const { return 25; }

std::optional<std::string> Flags::LeaderboardId() const { return GameServiceIds::FlagsLeaderboard; }

std::optional<std::string> Flags::ProAchievementId() const { return GameServiceIds::FlagsProAchievement; }

std::optional<std::string> Flags::MasterAchievementId() const { return GameServiceIds::FlagsMasterAchievement; }

std::optional<std::string> Flags::LifetimeScoreAchievementId() const {
    return GameServiceIds::FlagsLifetimeScoreAchievement;
}

void Flags::Setup() {
    const auto* library = Korvo::Loading::Libraries::GetLibrary<CountryDataLibrary>();
    QuestionManager::SetupWithCountryData(library ? library->GetCountryData() : std::span<const CountryData>{},
                                          CountryData::Column::None, CountryData::Column::FlagImage,
                                          CountryData::Column::Country, std::nullopt, CountryData::Column::None,
                                          NumOfQuestionsInASession(), Quiz::NumOfAnswersToGenerate);
}

} // namespace GameModes
