#pragma once
// Landmarks: name the country in which the landmark shown stands; the answers carry flags.

#include "game/quiz/GameMode.h"

namespace GameModes {

class Landmarks : public GameMode {
public:
    const GameModeGUID& GUID() const override;
    Korvo::Language::LocalisationKey Name() const override;
    Korvo::Language::LocalisationKey Description() const override;
    Korvo::Language::LocalisationKey Prompt() const override;
    std::int32_t NumOfQuestionsInASession() const override;
    std::optional<std::string> LeaderboardId() const override;
    std::optional<std::string> ProAchievementId() const override;
    std::optional<std::string> MasterAchievementId() const override;
    std::optional<std::string> LifetimeScoreAchievementId() const override;
    void Setup() override;
};

} // namespace GameModes
