#pragma once
// AchievementsSystem: declares the game's achievements to the game service at start-up and
// reports progress from play: after every right answer (score, streak and lifetime achievements)
// and at the end of every game (explorer and score with bonuses). Practice never counts.
//
// Progress is 100 x min(max(measure / threshold, 0), 1); it is reported on every check whatever
// it was before, and an achievement's unlock is logged to analytics once, when it is first seen
// complete (already complete when the player signed in counts as seen).

#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "framework/core/Systems.h"
#include "game/states/QuizState.h"

namespace Korvo {
class Achievements;
}
namespace GameStates {
class InGameState;
}
class AnalyticsSystem;

class AchievementsSystem : public Korvo::Systems::System {
public:
    static constexpr std::int32_t ProScoreThreshold = 1500;
    static constexpr std::int32_t MasterScoreThreshold = 5000;
    static constexpr std::int32_t LifetimeScoreThreshold = 50000;
    static constexpr std::int32_t StreakThresholds[3] = {5, 25, 50};
    // The modes that must each have been played for the explorer achievement, in order.
    static constexpr std::string_view ExplorerGameModeGUIDs[14] = {
        "capitalcities",  "flags",       "regionschina", "regionsusa", "regionsitaly",
        "regionsrussia",  "regionsfrance", "regionsgermany", "regionsswitzerland", "regionsuk",
        "regionsindia",   "currency",    "countries",    "landmarks",
    };

    // 100 x min(max(measure / threshold, 0), 1), in single precision.
    static float Progress(float measure, float threshold);

    // When the platform supports achievements: declares them, keeps the in-game state and the
    // analytics system, and listens to right answers and to the phases of the quiz.
    void Setup() override;
    void Cleanup() override;

    // After a right answer; the points are ignored.
    void CheckForPostQuestionAchievements(std::int32_t scoreDelta);
    // At GameOver.
    void OnQuizStateChanged(QuizState newState);
    void CheckExplorerAchievement();

private:
    void CheckScoreAchievements(std::int32_t score);
    void Report(const std::string& achievementId, float percentComplete);

    GameStates::InGameState* inGameState = nullptr;
    Korvo::Achievements* achievements = nullptr;
    AnalyticsSystem* analytics = nullptr;
    // Achievements whose unlock has been logged or that were complete at sign-in.
    std::set<std::string> loggedAsUnlocked;
};
