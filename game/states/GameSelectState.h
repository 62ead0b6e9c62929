#pragma once
// GameSelectState: the choice of a game mode, or of the regions group. A player of 16 or more
// who has not answered the data-collection question is asked it on the first mode chosen.

#include <string>
#include <string_view>

#include "framework/core/GameState.h"

namespace GameStates {

class GameSelectState : public Korvo::GameState {
public:
    // The identifier of the regions group, which leads to the region selection.
    static constexpr std::string_view RegionsGroupGUID = "regions";

    // Clears the in-game state's active mode.
    void OnStateEnabled() override;
    // Asks the data-collection question first when due; then the regions group goes to the region
    // selection and any other identifier becomes the active mode (CreateGameModeFromGUID's error
    // for an unknown one) before the pre-game screen.
    void ProceedToNextState(const std::string& gameModeGUID);
    void GoBackToPreviousState();
};

} // namespace GameStates
