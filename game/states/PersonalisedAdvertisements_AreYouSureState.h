#pragma once
// PersonalisedAdvertisements_AreYouSureState: Consent to personalised adverts, asked when leaving the daily target.

#include "game/states/AreYouSureState.h"

namespace GameStates {

class PersonalisedAdvertisements_AreYouSureState : public AreYouSureState {
public:
    Korvo::Language::LocalisationKey titleKey() const override { return "PersonalisedAdvertisementsPrompt"; }
    Korvo::Language::LocalisationKey okKey() const override { return "ButtonPrompt_Yes"; }
    Korvo::Language::LocalisationKey cancelKey() const override { return "ButtonPrompt_No"; }
};

} // namespace GameStates
