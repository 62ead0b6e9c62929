#include "game/quiz/Globe.h"

#include <span>
#include <vector>

#include "framework/loading/Libraries.h"
#include "game/quiz/CountryDataLibrary.h"
#include "game/quiz/GameServiceIds.h"
#include "game/quiz/GlobeCountryFilter.h"
#include "game/quiz/QuestionManager.h"
#include "game/quiz/Quiz.h"

namespace GameModes {

namespace {
constexpr const char* FlagsSheet = "CountryFlagsSmall";
} // namespace

const GameModeGUID& Globe::GUID() const {
    static const GameModeGUID guid = "globe";
    return guid;
}

Korvo::Language::LocalisationKey Globe::Name() const { return "GameMode_Globe"; }

Korvo::Language::LocalisationKey Globe::Description() const { return "GameMode_Globe_Desc"; }

Korvo::Language::LocalisationKey Globe::Prompt() const { return "GameMode_Globe_Prompt"; }

std::int32_t Globe::NumOfQuestionsInASession() const { return 25; }

std::optional<std::string> Globe::LeaderboardId() const { return GameServiceIds::GlobeLeaderboard; }

void Globe::Setup() {
    const auto* library = Korvo::Loading::Libraries::GetLibrary<CountryDataLibrary>();
    const std::vector<CountryData> countries =
        GlobeCountryFilter::Apply(library ? library->GetCountryData() : std::span<const CountryData>{});
    QuestionManager::SetupWithCountryData(
        countries, CountryData::Column::None, CountryData::Column::None, CountryData::Column::Country, FlagsSheet,
        CountryData::Column::FlagSpriteSheetIndex, NumOfQuestionsInASession(), Quiz::NumOfAnswersToGenerate);
}

} // namespace GameModes
