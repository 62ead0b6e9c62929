#pragma once
// QuizState: the phase of the current question in the in-game state.

#include <cstdint>

enum class QuizState : std::int32_t {
    NotSet = 0,
    LoadingQuestion = 1,
    ShowingQuestion = 2,
    WaitingForUserResponse = 3,
    ShowingAnswer = 4,
    HidingQuestion = 5,
    UnloadingQuestion = 6,
    GameOver = 7,
};
