#pragma once
// Globe: name the country the globe shows (no prompt text or picture); the answers carry flags, and
// the countries too small to pick out on the globe are left out.

#include "game/quiz/GameMode.h"

namespace GameModes {

class Globe : public GameMode {
public:
    const GameModeGUID& GUID() const override;
    Korvo::Language::LocalisationKey Name() const override;
    Korvo::Language::LocalisationKey Description() const override;
    Korvo::Language::LocalisationKey Prompt() const override;
    std::int32_t NumOfQuestionsInASession() const override;
    std::optional<std::string> LeaderboardId() const override;
    void Setup() override;
};

} // namespace GameModes
