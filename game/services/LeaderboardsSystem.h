#pragma once
// LeaderboardsSystem: posts the final score (bonuses included) of every finished game that scored
// to the mode's leaderboard, and tells analytics. Practice never counts.

#include <vector>

#include "framework/core/Systems.h"
#include "services/gameservice/LeaderboardScores.h"
#include "game/states/QuizState.h"

namespace Korvo {
class Leaderboards;
}
namespace GameStates {
class InGameState;
}
class AnalyticsSystem;

class LeaderboardsSystem : public Korvo::Systems::System {
public:
    // When the platform supports leaderboards: declares every mode's leaderboard to the game
    // service (for its screens), keeps the in-game state and the analytics system and listens to
    // the phases of the quiz.
    void Setup() override;
    // The leaderboard of every game mode that has one, named after the mode.
    static std::vector<Services::LeaderboardDescription> Descriptions();
    void Cleanup() override;

    // At GameOver.
    void OnQuizStateChanged(QuizState newState);
    void WriteScoreToLeaderboard();

private:
    GameStates::InGameState* inGameState = nullptr;
    Korvo::Leaderboards* leaderboards = nullptr;
    AnalyticsSystem* analytics = nullptr;
};
