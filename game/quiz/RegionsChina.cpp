#include "game/quiz/RegionsChina.h"

#include "framework/loading/Libraries.h"
#include "game/quiz/GameServiceIds.h"
#include "game/quiz/ChinaRegionDataLibrary.h"

namespace GameModes {

const GameModeGUID& RegionsChina::GUID() const {
    static const GameModeGUID guid = "regionschina";
    return guid;
}

Korvo::Language::LocalisationKey RegionsChina::Name() const { return "GameMode_Regions_China"; }

Korvo::Language::LocalisationKey RegionsChina::Prompt() const { return "GameMode_Regions_China_Prompt"; }

std::optional<std::string> RegionsChina::LeaderboardId() const { return GameServiceIds::RegionsChinaLeaderboard; }

std::optional<std::string> RegionsChina::ProAchievementId() const { return GameServiceIds::RegionsChinaProAchievement; }

void RegionsChina::Setup() { SetupWithRegions(Korvo::Loading::Libraries::GetLibrary<ChinaRegionDataLibrary>()); }

} // namespace GameModes
