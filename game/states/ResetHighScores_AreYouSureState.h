#pragma once
// ResetHighScores_AreYouSureState: Resetting every mode's high scores, asked from the profile.

#include "game/states/AreYouSureState.h"

namespace GameStates {

class ResetHighScores_AreYouSureState : public AreYouSureState {
public:
    Korvo::Language::LocalisationKey titleKey() const override { return "ResetHighScoresPrompt"; }
    Korvo::Language::LocalisationKey okKey() const override { return "ButtonPrompt_Yes"; }
    Korvo::Language::LocalisationKey cancelKey() const override { return "ButtonPrompt_No"; }
};

} // namespace GameStates
