#pragma once
// TitleState: the title screen. Its first entry signs the local player in once: the player is
// added, the save game loaded (or created, reset and written) and validated, the saved volumes
// and language applied, achievements and leaderboards set up for the account and the session
// counted. Start asks the age once, passes the privacy choices on and goes to the game selection.

#include "framework/core/GameState.h"

namespace Korvo::Players {
class Player;
}

namespace GameStates {

class TitleState : public Korvo::GameState {
public:
    // The one-time sign-in has been started.
    bool isSetup = false;

    // Clears the in-game state's active mode; signs in on the first entry only.
    void OnStateEnabled() override;

    // Start: the age question when it was never answered, else the privacy choices go to the
    // advertising and analytics services and the game selection follows.
    void ProceedToNextState();
    // Stores the age band, writes the save game, tells the advertising service, then Start again.
    void OnUserConfirmedAge(bool isUserOverSixteen);
    // The globe outside play.
    void ProceedToExplore();
    // The side screens.
    void ProceedToOptions();
    void ProceedToProfile();
    void ProceedToInfo();

private:
    void OnPlayerAdded(Korvo::Players::Player& player);
};

} // namespace GameStates
