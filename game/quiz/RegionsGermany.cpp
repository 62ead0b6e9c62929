#include "game/quiz/RegionsGermany.h"

#include "framework/loading/Libraries.h"
#include "game/quiz/GameServiceIds.h"
#include "game/quiz/GermanyRegionDataLibrary.h"

namespace GameModes {

const GameModeGUID& RegionsGermany::GUID() const {
    static const GameModeGUID guid = "regionsgermany";
    return guid;
}

Korvo::Language::LocalisationKey RegionsGermany::Name() const { return "GameMode_Regions_Germany"; }

Korvo::Language::LocalisationKey RegionsGermany::Prompt() const { return "GameMode_Regions_Germany_Prompt"; }

std::optional<std::string> RegionsGermany::LeaderboardId() const { return GameServiceIds::RegionsGermanyLeaderboard; }

std::optional<std::string> RegionsGermany::ProAchievementId() const {
    return GameServiceIds::RegionsGermanyProAchievement;
}

void RegionsGermany::Setup() { SetupWithRegions(Korvo::Loading::Libraries::GetLibrary<GermanyRegionDataLibrary>()); }

} // namespace GameModes
