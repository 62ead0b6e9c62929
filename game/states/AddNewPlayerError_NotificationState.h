#pragma once
// AddNewPlayerError_NotificationState: No local player could be added at sign-in.

#include "game/states/NotificationState.h"

namespace GameStates {

class AddNewPlayerError_NotificationState : public NotificationState {};

} // namespace GameStates
