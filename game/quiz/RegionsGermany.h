#pragma once
// RegionsGermany: name the capital of the region of Germany shown with its flag.

#include "game/quiz/Regions.h"

namespace GameModes {

class RegionsGermany : public Regions {
public:
    const GameModeGUID& GUID() const override;
    Korvo::Language::LocalisationKey Name() const override;
    Korvo::Language::LocalisationKey Prompt() const override;
    std::optional<std::string> LeaderboardId() const override;
    std::optional<std::string> ProAchievementId() const override;
    void Setup() override;
};

} // namespace GameModes
