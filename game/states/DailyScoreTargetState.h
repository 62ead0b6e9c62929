#pragma once
// DailyScoreTargetState: the day's points against three fixed targets. Leaving it returns to the
// game selection, asking first, when due, for consent to personalised adverts or for a store
// review.

#include <cstdint>
#include <vector>

#include "framework/core/GameState.h"

namespace GameStates {

class DailyScoreTargetState : public Korvo::GameState {
public:
    // Ascending; the last is the top target.
    static inline const std::vector<std::int32_t> ScoreTargets = {8000, 15000, 40000};
    // A review is asked for after more than this many further sessions.
    static constexpr std::uint32_t SessionsBetweenReviewRequests = 2;

    static constexpr bool AreDailyTargetsSupported = true;

    // The save game's dailyScore as stored; 0 without a save game.
    std::int32_t GetCurrentDailyScore() const;

    // The targets below the top one that `score` has reached (0 to 2).
    static std::int32_t NumOfTargetsReached(float score);
    // The next target to reach once `reached` targets are: the top one once the others are.
    static std::int32_t NextTarget(std::int32_t reached);
    // How full target `index`'s bar is at `score`: 0 to 1 across the range from the previous target
    // (0 for the first) to this one.
    static float TargetFill(std::size_t index, float score);

    // Releases the in-game state's picture, then asks for advertising consent when due (and stops
    // there: the answer goes on to the game selection), else requests a store review when due,
    // then changes to the game selection.
    void QuitToGameSelectState();

private:
    static void RequestStoreReview();
};

} // namespace GameStates
