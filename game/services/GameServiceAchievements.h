#pragma once
// GameServiceAchievements: the game's achievements as it declares them to the game service: each
// identifier of GameServiceIds with the translation keys of its name ("Achievement_<Name>") and of
// what earns it ("Achievement_<Name>_Desc").

#include <span>
#include <string_view>
#include <vector>

#include "services/gameservice/Achievement.h"

class GameServiceAchievements {
public:
    struct Entry {
        std::string_view id;
        // The achievement's name in the translation keys: "CapitalCitiesPro".
        std::string_view name;
    };

    // All 29: the modes' Pro, Master and lifetime-score achievements, then the fixed ones.
    static std::span<const Entry> All();
    static std::vector<Services::AchievementDescription> Descriptions();
};
