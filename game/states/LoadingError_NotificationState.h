#pragma once
// LoadingError_NotificationState: Loading the content failed.

#include "game/states/NotificationState.h"

namespace GameStates {

class LoadingError_NotificationState : public NotificationState {};

} // namespace GameStates
