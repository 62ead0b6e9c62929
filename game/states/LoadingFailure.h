#pragma once
// What both loading states do when their operation fails: log the message (standard error), then,
// while `loadingState` is still current, show the loading-error notification, whose OK leads to
// the title state. The second failure call of a failed operation finds the notification current
// and only logs.

#include <string>

namespace Korvo {
class GameState;
class GameStateSystem;
} // namespace Korvo

namespace GameStates {

void ShowLoadingError(Korvo::GameStateSystem& states, const Korvo::GameState& loadingState, const std::string& message);

} // namespace GameStates
