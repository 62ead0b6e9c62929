#include "game/quiz/RegionsUSA.h"

#include "framework/loading/Libraries.h"
#include "game/quiz/GameServiceIds.h"
#include "game/quiz/USARegionDataLibrary.h"

namespace GameModes {

const GameModeGUID& RegionsUSA::GUID() const {
    static const GameModeGUID guid = "regionsusa";
    return guid;
}

Korvo::Language::LocalisationKey RegionsUSA::Name() const { return "GameMode_Regions_USA"; }

Korvo::Language::LocalisationKey RegionsUSA::Prompt() const { return "GameMode_Regions_USA_Prompt"; }

std::optional<std::string> RegionsUSA::LeaderboardId() const { return GameServiceIds::RegionsUSALeaderboard; }

std::optional<std::string> RegionsUSA::ProAchievementId() const { return GameServiceIds::RegionsUSAProAchievement; }

void RegionsUSA::Setup() { SetupWithRegions(Korvo::Loading::Libraries::GetLibrary<USARegionDataLibrary>()); }

} // namespace GameModes
