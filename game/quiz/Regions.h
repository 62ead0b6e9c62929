#pragma once
// Regions: the base of the nine region modes (name the capital of a country's region shown with
// its flag). Each region mode names its own identifier, title, prompt, leaderboard and Pro
// achievement and sets up from its country's region table; all share one lifetime-score
// achievement and have no Master achievement.

#include "game/quiz/GameMode.h"
#include "game/quiz/RegionDataLibrary.h"

namespace GameModes {

class Regions : public GameMode {
public:
    Korvo::Language::LocalisationKey Name() const override { return "GameMode_Regions"; }
    Korvo::Language::LocalisationKey Description() const override { return "GameMode_Regions_Desc"; }
    std::int32_t NumOfQuestionsInASession() const override { return 15; }
    std::optional<std::string> MasterAchievementId() const override { return std::nullopt; }
    std::optional<std::string> LifetimeScoreAchievementId() const override;

protected:
    // Sets up question generation on `library`'s rows (none when the table is not loaded):
    // the region as prompt, its flag as icon, its capital as answer.
    void SetupWithRegions(const RegionDataLibrary* library) const;
};

} // namespace GameModes
