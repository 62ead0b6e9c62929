#include "game/quiz/RegionsItaly.h"

#include "framework/loading/Libraries.h"
#include "game/quiz/GameServiceIds.h"
#include "game/quiz/ItalyRegionDataLibrary.h"

namespace GameModes {

const GameModeGUID& RegionsItaly::GUID() const {
    static const GameModeGUID guid = "regionsitaly";
    return guid;
}

Korvo::Language::LocalisationKey RegionsItaly::Name() const { return "GameMode_Regions_Italy"; }

Korvo::Language::LocalisationKey RegionsItaly::Prompt() const { return "GameMode_Regions_Italy_Prompt"; }

std::optional<std::string> RegionsItaly::LeaderboardId() const { return GameServiceIds::RegionsItalyLeaderboard; }

std::optional<std::string> RegionsItaly::ProAchievementId() const { return GameServiceIds::RegionsItalyProAchievement; }

void RegionsItaly::Setup() { SetupWithRegions(Korvo::Loading::Libraries::GetLibrary<ItalyRegionDataLibrary>()); }

} // namespace GameModes
