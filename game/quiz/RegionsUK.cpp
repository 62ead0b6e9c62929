#include "game/quiz/RegionsUK.h"

#include "framework/loading/Libraries.h"
#include "game/quiz/GameServiceIds.h"
#include "game/quiz/UKRegionDataLibrary.h"

namespace GameModes {

const GameModeGUID& RegionsUK::GUID() const {
    static const GameModeGUID guid = "regionsuk";
    return guid;
}

Korvo::Language::LocalisationKey RegionsUK::Name() const { return "GameMode_Regions_UK"; }

Korvo::Language::LocalisationKey RegionsUK::Prompt() const { return "GameMode_Regions_UK_Prompt"; }

std::optional<std::string> RegionsUK::LeaderboardId() const { return GameServiceIds::RegionsUKLeaderboard; }

std::optional<std::string> RegionsUK::ProAchievementId() const { return GameServiceIds::RegionsUKProAchievement; }

void RegionsUK::Setup() { SetupWithRegions(Korvo::Loading::Libraries::GetLibrary<UKRegionDataLibrary>()); }

} // namespace GameModes
