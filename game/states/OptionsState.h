#pragma once
// OptionsState: music, sound effects, vibration, full screen and the language, reached from the
// title. The choices change the save game in memory; Back writes it.

#include "framework/core/GameState.h"

namespace GameStates {

class OptionsState : public Korvo::GameState {
public:
    // Validates the primary player's save game.
    void OnStateEnabled() override;
    // Writes the save game to disk and returns to the title.
    void GoBackToPreviousState();
};

} // namespace GameStates
