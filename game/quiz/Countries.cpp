#include "game/quiz/Countries.h"

#include <span>

#include "framework/loading/Libraries.h"
#include "game/quiz/CountryDataLibrary.h"
#include "game/quiz/GameServiceIds.h"
#include "game/quiz/QuestionManager.h"
#include "game/quiz/Quiz.h"

namespace GameModes {

namespace {
constexpr const char* FlagsSheet = "CountryFlagsSmall";
} // namespace

const GameModeGUID& Countries::GUID() const {
    static const GameModeGUID guid = "countries";
    return guid;
}

Korvo::Language::LocalisationKey Countries::Name() const { return "GameMode_Countries"; }

Korvo::Language::LocalisationKey Countries::Description() const { return "GameMode_Countries_Desc"; }

Korvo::Language::LocalisationKey Countries::Prompt() const { return "GameMode_Countries_Prompt"; }

std::int32_t Countries::NumOfQuestionsInASession() const { return 25; }

std::optional<std::string> Countries::LeaderboardId() const { return GameServiceIds::CountriesLeaderboard; }

std::optional<std::string> Countries::ProAchievementId() const { return GameServiceIds::CountriesProAchievement; }

std::optional<std::string> Countries::MasterAchievementId() const { return GameServiceIds::CountriesMasterAchievement; }

std::optional<std::string> Countries::LifetimeScoreAchievementId() const {
    return GameServiceIds::CountriesLifetimeScoreAchievement;
}

void Countries::Setup() {
    const auto* library = Korvo::Loading::Libraries::GetLibrary<CountryDataLibrary>();
    QuestionManager::SetupWithCountryData(
        library ? library->GetCountryData() : std::span<const CountryData>{}, CountryData::Column::CapitalCity,
        CountryData::Column::CapitalCityImage, CountryData::Column::Country, FlagsSheet,
        CountryData::Column::FlagSpriteSheetIndex, NumOfQuestionsInASession(), Quiz::NumOfAnswersToGenerate);
}

} // namespace GameModes
