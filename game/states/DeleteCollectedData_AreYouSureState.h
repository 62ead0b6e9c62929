#pragma once
// DeleteCollectedData_AreYouSureState: Deleting the analytics data collected so far, asked from the profile.

#include "game/states/AreYouSureState.h"

namespace GameStates {

class DeleteCollectedData_AreYouSureState : public AreYouSureState {
public:
    Korvo::Language::LocalisationKey titleKey() const override { return "AreYouSure_DeleteCollectedData"; }
    Korvo::Language::LocalisationKey okKey() const override { return "ButtonPrompt_Yes"; }
    Korvo::Language::LocalisationKey cancelKey() const override { return "ButtonPrompt_No"; }
};

} // namespace GameStates
