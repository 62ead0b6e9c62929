#pragma once
// PauseRestart_AreYouSureState: Restarting the quiz, asked from the pause menu.

#include "game/states/AreYouSureState.h"

namespace GameStates {

class PauseRestart_AreYouSureState : public AreYouSureState {
public:
    Korvo::Language::LocalisationKey titleKey() const override { return "AreYouSure_RestartQuiz"; }
    Korvo::Language::LocalisationKey okKey() const override { return "ButtonPrompt_Yes"; }
    Korvo::Language::LocalisationKey cancelKey() const override { return "ButtonPrompt_No"; }
};

} // namespace GameStates
