#pragma once
// DataCollectionRequest_AreYouSureState: Consent to analytics and to data leaving the player's country, asked on the first mode chosen.

#include "game/states/AreYouSureState.h"

namespace GameStates {

class DataCollectionRequest_AreYouSureState : public AreYouSureState {
public:
    Korvo::Language::LocalisationKey titleKey() const override { return "AreYouSure_DataCollectionRequest"; }
    Korvo::Language::LocalisationKey okKey() const override { return "ButtonPrompt_Yes"; }
    Korvo::Language::LocalisationKey cancelKey() const override { return "ButtonPrompt_No"; }
};

} // namespace GameStates
