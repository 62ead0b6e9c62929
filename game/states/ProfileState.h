#pragma once
// ProfileState: the player's profile, reached from the title: the privacy choices (kept in the
// save game in memory until Back writes it), the game service's achievements and leaderboards,
// resetting the high scores and deleting the collected data, each asked first.

#include "framework/core/GameState.h"

namespace GameStates {

class ProfileState : public Korvo::GameState {
public:
    // Validates the primary player's save game.
    void OnStateEnabled() override;

    // Writes the save game to disk and returns to the title.
    void GoBackToPreviousState();
    // The game service's own screens, where the platform has them.
    void ShowAchievementsUI();
    void ShowLeaderboardsUI();
    // Asks first (Cancel highlighted); OK clears every mode's high score in memory.
    void ResetHighScores();
    // Asks first (Cancel highlighted); OK asks the analytics service to delete what it collected.
    // Engine::Exception where the platform cannot delete collected data.
    void DeleteCollectedData();
};

} // namespace GameStates
