#pragma once
// PlayedGame: one finished game of a mode as the progress history keeps it.

#include <cstdint>

struct PlayedGame {
    // The final score, bonuses included.
    std::int32_t score = 0;
    std::int32_t rightAnswers = 0;
    std::int32_t questionsAsked = 0;
    // The local calendar day the game ended on, counted from 0001-01-01.
    std::int64_t day = 0;

    bool operator==(const PlayedGame&) const = default;
};
