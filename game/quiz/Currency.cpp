#include "game/quiz/Currency.h"

#include <span>

#include "framework/loading/Libraries.h"
#include "game/quiz/CountryDataLibrary.h"
#include "game/quiz/GameServiceIds.h"
#include "game/quiz/QuestionManager.h"
#include "game/quiz/Quiz.h"

namespace GameModes {

const GameModeGUID& Currency::GUID() const {
    static const GameModeGUID guid = "currency";
    return guid;
}

Korvo::Language::LocalisationKey Currency::Name() const { return "GameMode_Currency"; }

Korvo::Language::LocalisationKey Currency::Description() const { return "GameMode_Currency_Desc"; }

Korvo::Language::LocalisationKey Currency::Prompt() const { return "GameMode_Currency_Prompt"; }

std::int32_t Currency::NumOfQuestionsInASession() const { return 15; }

std::optional<std::string> Currency::LeaderboardId() const { return GameServiceIds::CurrencyLeaderboard; }

std::optional<std::string> Currency::ProAchievementId() const { return GameServiceIds::CurrencyProAchievement; }

std::optional<std::string> Currency::MasterAchievementId() const { return GameServiceIds::CurrencyMasterAchievement; }

std::optional<std::string> Currency::LifetimeScoreAchievementId() const {
    return GameServiceIds::CurrencyLifetimeScoreAchievement;
}

void Currency::Setup() {
    const auto* library = Korvo::Loading::Libraries::GetLibrary<CountryDataLibrary>();
    QuestionManager::SetupWithCountryData(library ? library->GetCountryData() : std::span<const CountryData>{},
                                          CountryData::Column::Country, CountryData::Column::FlagImage,
                                          CountryData::Column::CurrencyGroup, std::nullopt, CountryData::Column::None,
                                          NumOfQuestionsInASession(), Quiz::NumOfAnswersToGenerate);
}

} // namespace GameModes
