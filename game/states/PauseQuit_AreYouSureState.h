#pragma once
// PauseQuit_AreYouSureState: Quitting the quiz, asked from the pause menu.

#include "game/states/AreYouSureState.h"

namespace GameStates {

class PauseQuit_AreYouSureState : public AreYouSureState {
public:
    Korvo::Language::LocalisationKey titleKey() const override { return "AreYouSure_Quit"; }
    Korvo::Language::LocalisationKey okKey() const override { return "ButtonPrompt_Yes"; }
    Korvo::Language::LocalisationKey cancelKey() const override { return "ButtonPrompt_No"; }
};

} // namespace GameStates
