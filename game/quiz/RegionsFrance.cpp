#include "game/quiz/RegionsFrance.h"

#include "framework/loading/Libraries.h"
#include "game/quiz/GameServiceIds.h"
#include "game/quiz/FranceRegionDataLibrary.h"

namespace GameModes {

const GameModeGUID& RegionsFrance::GUID() const {
    static const GameModeGUID guid = "regionsfrance";
    return guid;
}

Korvo::Language::LocalisationKey RegionsFrance::Name() const { return "GameMode_Regions_France"; }

Korvo::Language::LocalisationKey RegionsFrance::Prompt() const { return "GameMode_Regions_France_Prompt"; }

std::optional<std::string> RegionsFrance::LeaderboardId() const { return GameServiceIds::RegionsFranceLeaderboard; }

std::optional<std::string> RegionsFrance::ProAchievementId() const {
    return GameServiceIds::RegionsFranceProAchievement;
}

void RegionsFrance::Setup() { SetupWithRegions(Korvo::Loading::Libraries::GetLibrary<FranceRegionDataLibrary>()); }

} // namespace GameModes
