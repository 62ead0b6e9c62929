#include "game/quiz/Regions.h"

#include "game/quiz/GameServiceIds.h"
#include "game/quiz/QuestionManager.h"
#include "game/quiz/Quiz.h"

namespace GameModes {

std::optional<std::string> Regions::LifetimeScoreAchievementId() const {
    return GameServiceIds::RegionsLifetimeScoreAchievement;
}

void Regions::SetupWithRegions(const RegionDataLibrary* library) const {
    QuestionManager::SetupWithRegionsData(library ? library->GetRegionData() : std::span<const RegionData>{},
                                          RegionData::Column::Region, RegionData::Column::Flag,
                                          RegionData::Column::CapitalCity, NumOfQuestionsInASession(),
                                          Quiz::NumOfAnswersToGenerate);
}

} // namespace GameModes
