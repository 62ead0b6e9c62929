#include "game/quiz/RegionsRussia.h"

#include "framework/loading/Libraries.h"
#include "game/quiz/GameServiceIds.h"
#include "game/quiz/RussiaRegionDataLibrary.h"

namespace GameModes {

const GameModeGUID& RegionsRussia::GUID() const {
    static const GameModeGUID guid = "regionsrussia";
    return guid;
}

Korvo::Language::LocalisationKey RegionsRussia::Name() const { return "GameMode_Regions_Russia"; }

Korvo::Language::LocalisationKey RegionsRussia::Prompt() const { return "GameMode_Regions_Russia_Prompt"; }

std::optional<std::string> RegionsRussia::LeaderboardId() const { return GameServiceIds::RegionsRussiaLeaderboard; }

std::optional<std::string> RegionsRussia::ProAchievementId() const {
    return GameServiceIds::RegionsRussiaProAchievement;
}

void RegionsRussia::Setup() { SetupWithRegions(Korvo::Loading::Libraries::GetLibrary<RussiaRegionDataLibrary>()); }

} // namespace GameModes
