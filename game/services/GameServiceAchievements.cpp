#include "game/services/GameServiceAchievements.h"

#include <array>
#include <string>

#include "game/quiz/GameServiceIds.h"

namespace {

using Entry = GameServiceAchievements::Entry;
using Ids = GameServiceIds;

constexpr std::array<Entry, 29> Entries = {{
    {Ids::CapitalCitiesProAchievement, "CapitalCitiesPro"},
    {Ids::CountriesProAchievement, "CountriesPro"},
    {Ids::CurrencyProAchievement, "CurrencyPro"},
    {Ids::FlagsProAchievement, "FlagsPro"},
    {Ids::LandmarksProAchievement, "LandmarksPro"},
    {Ids::RegionsChinaProAchievement, "RegionsChinaPro"},
    {Ids::RegionsFranceProAchievement, "RegionsFrancePro"},
    {Ids::RegionsGermanyProAchievement, "RegionsGermanyPro"},
    {Ids::RegionsIndiaProAchievement, "RegionsIndiaPro"},
    {Ids::RegionsItalyProAchievement, "RegionsItalyPro"},
    {Ids::RegionsRussiaProAchievement, "RegionsRussiaPro"},
    {Ids::RegionsSwitzerlandProAchievement, "RegionsSwitzerlandPro"},
    {Ids::RegionsUKProAchievement, "RegionsUKPro"},
    {Ids::RegionsUSAProAchievement, "RegionsUSAPro"},
    {Ids::CapitalCitiesMasterAchievement, "CapitalCitiesMaster"},
    {Ids::CountriesMasterAchievement, "CountriesMaster"},
    {Ids::CurrencyMasterAchievement, "CurrencyMaster"},
    {Ids::FlagsMasterAchievement, "FlagsMaster"},
    {Ids::LandmarksMasterAchievement, "LandmarksMaster"},
    {Ids::CapitalCitiesLifetimeScoreAchievement, "CapitalCitiesLifetimeScore"},
    {Ids::CountriesLifetimeScoreAchievement, "CountriesLifetimeScore"},
    {Ids::CurrencyLifetimeScoreAchievement, "CurrencyLifetimeScore"},
    {Ids::FlagsLifetimeScoreAchievement, "FlagsLifetimeScore"},
    {Ids::LandmarksLifetimeScoreAchievement, "LandmarksLifetimeScore"},
    {Ids::RegionsLifetimeScoreAchievement, "RegionsLifetimeScore"},
    {Ids::Streak5Achievement, "Streak5"},
    {Ids::Streak25Achievement, "Streak25"},
    {Ids::Streak50Achievement, "Streak50"},
    {Ids::ExplorerAchievement, "Explorer"},
}};

} // namespace

std::span<const Entry> GameServiceAchievements::All() { return Entries; }

std::vector<Services::AchievementDescription> GameServiceAchievements::Descriptions() {
    std::vector<Services::AchievementDescription> descriptions;
    descriptions.reserve(Entries.size());
    for (const Entry& entry : Entries) {
        const std::string key = "Achievement_" + std::string(entry.name);
        descriptions.push_back({std::string(entry.id), key, key + "_Desc"});
    }
    return descriptions;
}
