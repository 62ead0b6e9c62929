#pragma once
// ModeLeaderboard: opens the game service's screen of the leaderboard of the mode just played,
// centred on the primary player, for the results screens' leaderboard buttons.

namespace Korvo {
class GameStateSystem;
}

namespace Zemlo::UI {

// Does nothing when the mode has no leaderboard or there is no platform or player.
void ShowActiveModeLeaderboard(Korvo::GameStateSystem& states);

} // namespace Zemlo::UI
