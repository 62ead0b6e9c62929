#include "game/quiz/RegionsSwitzerland.h"

#include "framework/loading/Libraries.h"
#include "game/quiz/GameServiceIds.h"
#include "game/quiz/SwitzerlandRegionDataLibrary.h"

namespace GameModes {

const GameModeGUID& RegionsSwitzerland::GUID() const {
    static const GameModeGUID guid = "regionsswitzerland";
    return guid;
}

Korvo::Language::LocalisationKey RegionsSwitzerland::Name() const { return "GameMode_Regions_Switzerland"; }

Korvo::Language::LocalisationKey RegionsSwitzerland::Prompt() const { return "GameMode_Regions_Switzerland_Prompt"; }

std::optional<std::string> RegionsSwitzerland::LeaderboardId() const {
    return GameServiceIds::RegionsSwitzerlandLeaderboard;
}

std::optional<std::string> RegionsSwitzerland::ProAchievementId() const {
    return GameServiceIds::RegionsSwitzerlandProAchievement;
}

void RegionsSwitzerland::Setup() {
    SetupWithRegions(Korvo::Loading::Libraries::GetLibrary<SwitzerlandRegionDataLibrary>());
}

} // namespace GameModes
