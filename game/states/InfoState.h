#pragma once
// InfoState: the information screen (version, privacy notice, contact addresses), reached from
// the title.

#include "framework/core/GameState.h"

namespace GameStates {

class InfoState : public Korvo::GameState {
public:
    // Returns to the title.
    void GoBackToPreviousState();
};

} // namespace GameStates
