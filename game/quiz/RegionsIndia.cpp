#include "game/quiz/RegionsIndia.h"

#include "framework/loading/Libraries.h"
#include "game/quiz/GameServiceIds.h"
#include "game/quiz/IndiaRegionDataLibrary.h"

namespace GameModes {

const GameModeGUID& RegionsIndia::GUID() const {
    static const GameModeGUID guid = "regionsindia";
    return guid;
}

Korvo::Language::LocalisationKey RegionsIndia::Name() const { return "GameMode_Regions_India"; }

Korvo::Language::LocalisationKey RegionsIndia::Prompt() const { return "GameMode_Regions_India_Prompt"; }

std::optional<std::string> RegionsIndia::LeaderboardId() const { return GameServiceIds::RegionsIndiaLeaderboard; }

std::optional<std::string> RegionsIndia::ProAchievementId() const { return GameServiceIds::RegionsIndiaProAchievement; }

void RegionsIndia::Setup() { SetupWithRegions(Korvo::Loading::Libraries::GetLibrary<IndiaRegionDataLibrary>()); }

} // namespace GameModes
