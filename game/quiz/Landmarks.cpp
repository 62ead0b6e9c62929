#include "game/quiz/Landmarks.h"

#include <span>

#include "framework/loading/Libraries.h"
#include "game/quiz/GameServiceIds.h"
#include "game/quiz/LandmarksDataLibrary.h"
#include "game/quiz/QuestionManager.h"
#include "game/quiz/Quiz.h"

namespace GameModes {

namespace {
constexpr const char* FlagsSheet = "CountryFlagsSmall";
} // namespace

const GameModeGUID& Landmarks::GUID() const {
    static const GameModeGUID guid = "landmarks";
    return guid;
}

Korvo::Language::LocalisationKey Landmarks::Name() const { return "GameMode_Landmarks"; }

Korvo::Language::LocalisationKey Landmarks::Description() const { return "GameMode_Landmarks_Desc"; }

Korvo::Language::LocalisationKey Landmarks::Prompt() const { return "GameMode_Landmarks_Prompt"; }

std::int32_t Landmarks::NumOfQuestionsInASession() const { return 25; }

std::optional<std::string> Landmarks::LeaderboardId() const { return GameServiceIds::LandmarksLeaderboard; }

std::optional<std::string> Landmarks::ProAchievementId() const { return GameServiceIds::LandmarksProAchievement; }

std::optional<std::string> Landmarks::MasterAchievementId() const { return GameServiceIds::LandmarksMasterAchievement; }

std::optional<std::string> Landmarks::LifetimeScoreAchievementId() const {
    return GameServiceIds::LandmarksLifetimeScoreAchievement;
}

void Landmarks::Setup() {
    const auto* library = Korvo::Loading::Libraries::GetLibrary<LandmarksDataLibrary>();
    QuestionManager::SetupWithLandmarksData(
        library ? library->GetLandmarksData() : std::span<const LandmarkData>{}, LandmarkData::Column::Landmark,
        LandmarkData::Column::Image, LandmarkData::Column::Region, FlagsSheet,
        LandmarkData::Column::RegionSpriteSheetIndex, NumOfQuestionsInASession(), Quiz::NumOfAnswersToGenerate);
}

} // namespace GameModes
