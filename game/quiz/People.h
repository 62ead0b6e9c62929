#pragma once
// People: name the country of birth of the person shown, with the person's description as extra
// information; the answers carry flags, and the first countdown is twice as long.

#include "game/quiz/GameMode.h"

namespace GameModes {

class People : public GameMode {
public:
    const GameModeGUID& GUID() const override;
    Korvo::Language::LocalisationKey Name() const override;
    Korvo::Language::LocalisationKey Description() const override;
    Korvo::Language::LocalisationKey Prompt() const override;
    std::int32_t NumOfQuestionsInASession() const override;
    std::optional<std::string> LeaderboardId() const override;
    std::int32_t maxTimerDuration() const override;
    void Setup() override;
};

} // namespace GameModes
