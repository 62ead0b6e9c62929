#include "game/quiz/CapitalCities.h"

#include <span>

#include "framework/loading/Libraries.h"
#include "game/quiz/CountryDataLibrary.h"
#include "game/quiz/GameServiceIds.h"
#include "game/quiz/QuestionManager.h"
#include "game/quiz/Quiz.h"

namespace GameModes {

const GameModeGUID& CapitalCities::GUID() const {
    static const GameModeGUID guid = "capitalcities";
    return guid;
}

Korvo::Language::LocalisationKey CapitalCities::Name() const { return "GameMode_Capitals"; }

Korvo::Language::LocalisationKey CapitalCities::Description() const { return "GameMode_Capitals_Desc"; }

Korvo::Language::LocalisationKey CapitalCities::Prompt() const { return "GameMode_Capitals_Prompt"; }

std::int32_t CapitalCities::NumOfQuestionsInASession() const { return 25; }

std::optional<std::string> CapitalCities::LeaderboardId() const { return GameServiceIds::CapitalCitiesLeaderboard; }

std::optional<std::string> CapitalCities::ProAchievementId() const {
    return GameServiceIds::CapitalCitiesProAchievement;
}

std::optional<std::string> CapitalCities::MasterAchievementId() const {
    return GameServiceIds::CapitalCitiesMasterAchievement;
}

std::optional<std::string> CapitalCities::LifetimeScoreAchievementId() const {
    return GameServiceIds::CapitalCitiesLifetimeScoreAchievement;
}

void CapitalCities::Setup() {
    const auto* library = Korvo::Loading::Libraries::GetLibrary<CountryDataLibrary>();
    QuestionManager::SetupWithCountryData(library ? library->GetCountryData() : std::span<const CountryData>{},
                                          CountryData::Column::Country, CountryData::Column::FlagImage,
                                          CountryData::Column::CapitalCity, std::nullopt, CountryData::Column::None,
                                          NumOfQuestionsInASession(), Quiz::NumOfAnswersToGenerate);
}

} // namespace GameModes
