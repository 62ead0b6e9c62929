#include "game/quiz/People.h"

#include <span>

#include "framework/loading/Libraries.h"
#include "game/quiz/GameServiceIds.h"
#include "game/quiz/PeopleDataLibrary.h"
#include "game/quiz/QuestionManager.h"
#include "game/quiz/Quiz.h"

namespace GameModes {

namespace {
constexpr const char* FlagsSheet = "CountryFlagsSmall";
} // namespace

const GameModeGUID& People::GUID() const {
    static const GameModeGUID guid = "people";
    return guid;
}

Korvo::Language::LocalisationKey People::Name() const { return "GameMode_People"; }

Korvo::Language::LocalisationKey People::Description() const { return "GameMode_People_Desc"; }

Korvo::Language::LocalisationKey People::Prompt() const { return "GameMode_People_Prompt"; }

std::int32_t People::NumOfQuestionsInASession() const { return 25; }

std::optional<std::string> People::LeaderboardId() const { return GameServiceIds::PeopleLeaderboard; }

std::int32_t People::maxTimerDuration() const { return 20; }

void People::Setup() {
    const auto* library = Korvo::Loading::Libraries::GetLibrary<PeopleDataLibrary>();
    QuestionManager::SetupWithPeopleData(
        library ? library->GetPeopleData() : std::span<const PersonData>{}, PersonData::Column::Name,
        PersonData::Column::Image, PersonData::Column::BirthCountry, FlagsSheet,
        PersonData::Column::BirthCountrySpriteSheetIndex, PersonData::Column::Description, NumOfQuestionsInASession(),
        Quiz::NumOfAnswersToGenerate);
}

} // namespace GameModes
