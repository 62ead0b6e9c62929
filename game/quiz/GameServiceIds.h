#pragma once
// GameServiceIds: the identifiers (18 characters each) that the game service issued for this
// game's leaderboards and achievements when the game was registered with it. The game modes
// name theirs; the nine region modes share one lifetime-score achievement; the streak and
// explorer achievements belong to no mode.

class GameServiceIds {
public:
    static constexpr const char* CapitalCitiesLeaderboard = "ZmM0XvqZjxTW3xvboS";
    static constexpr const char* CountriesLeaderboard = "ZmRt5Mh3dAwVtRMflh";
    static constexpr const char* CurrencyLeaderboard = "Zmbmuaptt0Azn0DNRU";
    static constexpr const char* FlagsLeaderboard = "ZmQxA71p2Td8VKqxry";
    static constexpr const char* GlobeLeaderboard = "Zmo1nIj7BRd03Q2ybv";
    static constexpr const char* LandmarksLeaderboard = "Zm097SHzxgQA6TCvY4";
    static constexpr const char* PeopleLeaderboard = "ZmdhKMlRdZQ9QsTXUu";
    static constexpr const char* RegionsChinaLeaderboard = "ZmSnH6av1Ib8pp1xxX";
    static constexpr const char* RegionsFranceLeaderboard = "ZmHU0BScJXj675eVq3";
    static constexpr const char* RegionsGermanyLeaderboard = "Zm0XYqaNUDqN9Nifp2";
    static constexpr const char* RegionsIndiaLeaderboard = "Zm8uwCDydesokF5NSA";
    static constexpr const char* RegionsItalyLeaderboard = "ZmllsNdV40J599dTCZ";
    static constexpr const char* RegionsRussiaLeaderboard = "ZmWZYvRSZeyx4Ag8Ss";
    static constexpr const char* RegionsSwitzerlandLeaderboard = "ZmaxTmknuj64AX6VM2";
    static constexpr const char* RegionsUKLeaderboard = "ZmewMuBY6rfNcAKEIO";
    static constexpr const char* RegionsUSALeaderboard = "ZmUttYpATIk27f4t3t";

    static constexpr const char* CapitalCitiesProAchievement = "ZmGolUByxRmXBYQ0DV";
    static constexpr const char* CountriesProAchievement = "Zmbpag1xYKiuMw7TpH";
    static constexpr const char* CurrencyProAchievement = "ZmD8BHbNdZU0NYJ2gC";
    static constexpr const char* FlagsProAchievement = "ZmlNbc7Hrd0APsmYaU";
    static constexpr const char* LandmarksProAchievement = "ZmSRCsllZq3ZycZOkN";
    static constexpr const char* RegionsChinaProAchievement = "Zm8gaW18vjsgJ0Wu8F";
    static constexpr const char* RegionsFranceProAchievement = "ZmxTwXqxni7z9KwRkN";
    static constexpr const char* RegionsGermanyProAchievement = "Zmr4aE28uz5eRTpPWz";
    static constexpr const char* RegionsIndiaProAchievement = "ZmUB4q60sskDI1EDL0";
    static constexpr const char* RegionsItalyProAchievement = "ZmY6wu1JOSNta0PKhe";
    static constexpr const char* RegionsRussiaProAchievement = "Zm37ak1aSJARa7717t";
    static constexpr const char* RegionsSwitzerlandProAchievement = "ZmzNlIrTtfkbSh2Cde";
    static constexpr const char* RegionsUKProAchievement = "Zm2wioVMEuUYMjPeFX";
    static constexpr const char* RegionsUSAProAchievement = "ZmsRgZzCYTHY2IvGYF";

    static constexpr const char* CapitalCitiesMasterAchievement = "Zm0eYF2ExFJgKLDL36";
    static constexpr const char* CountriesMasterAchievement = "ZmawmUDt8QvwTH6Iuj";
    static constexpr const char* CurrencyMasterAchievement = "Zm2OkDCJ23VmCwykTp";
    static constexpr const char* FlagsMasterAchievement = "Zm4EilsS2aQnjUHc6L";
    static constexpr const char* LandmarksMasterAchievement = "ZmZQ9SMDcEVV8bOhUV";

    static constexpr const char* CapitalCitiesLifetimeScoreAchievement = "ZmXoqmaQzE4ftUvXQI";
    static constexpr const char* CountriesLifetimeScoreAchievement = "ZmChPnlnhG2BqxLHmA";
    static constexpr const char* CurrencyLifetimeScoreAchievement = "ZmuMe57l9JuO4iIhOv";
    static constexpr const char* FlagsLifetimeScoreAchievement = "ZmqiZnCxh1Gd1CJoWD";
    static constexpr const char* LandmarksLifetimeScoreAchievement = "Zm6W7vjmqz6mYjWc7i";
    static constexpr const char* RegionsLifetimeScoreAchievement = "ZmzH9DsTNAveadCL8S";

    static constexpr const char* Streak5Achievement = "ZmhuG8GP38g4o5MNJA";
    static constexpr const char* Streak25Achievement = "ZmYKJ1UXXFWXLCpaNf";
    static constexpr const char* Streak50Achievement = "Zmhs0gCa05RFRunzqw";
    static constexpr const char* ExplorerAchievement = "Zm7wZyVGOeUvfJIssD";
};
