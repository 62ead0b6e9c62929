#pragma once
// Quiz: the rules of one play session: three lives, a countdown per question that shortens by
// three per cent with every question, a streak of right answers that multiplies each right
// answer's points, and the running score. The in-game state sets it up, ticks the countdown
// while a question waits, passes on the player's choice and asks for the next question; the
// events tell everyone else. Lives and the countdown are off in practice mode.
//
// One process-wide instance (all state is static), used from the game thread only.

#include <cstdint>

#include "engine/core/Event.h"

class Quiz {
public:
    static constexpr std::int32_t NumOfAnswersToGenerate = 4;
    static constexpr std::int32_t DefaultNumberOfLives = 3;
    // The countdown shrinks only while it is longer than this, in seconds.
    static constexpr float QuestionTimerMinDuration = 1.0f;
    static constexpr float QuestionTimerPerQuestionMultiplier = 0.97f;
    static constexpr std::int32_t MinScorePerQuestion = 5;
    // Points for an instant right answer with no streak.
    static constexpr std::int32_t MaxScorePerQuestion = 100;

    // Raised after a life is taken.
    static inline Engine::Event<> OnLifeLost;
    // Raised after a right answer.
    static inline Engine::Event<> OnStreakIncreased;
    // Raised when a wrong answer ends a streak of at least one.
    static inline Engine::Event<> OnStreakLost;
    // Raised when the countdown runs out.
    static inline Engine::Event<> OnQuestionTimerElapsed;
    // Raised after a right answer with the points just awarded.
    static inline Engine::Event<std::int32_t> OnScoreIncreased;

    // Sets up the in-game state's active game mode (which makes question 0), then starts a
    // fresh session with full lives and the mode's whole countdown. Without a game-state
    // system or an active mode this is an invalid-operation error.
    static void Setup();
    // Advances the countdown; when it runs out a life is taken and OnQuestionTimerElapsed raised.
    static void Tick(float deltaTime);
    // Restarts the countdown, shortened while above the minimum, and generates the next question.
    static void StartNextQuestion();
    // Scores the choice and returns the right answer's position. Refused (Engine::Exception)
    // when no time or no life remains.
    static std::int32_t ProcessUserAnswer(std::int32_t selectedIndex);
    // Takes a life, when lives are enabled; Engine::Exception when none is left.
    static void LoseALife();
    // While paused the countdown stands still and answers are refused by the in-game state.
    static void PauseTimer() { isTimerPaused = true; }
    static void ResumeTimer() { isTimerPaused = false; }
    // Drops the generated questions; lives, score and streaks keep their values.
    static void Cleanup();

    static bool IsTimerPaused() { return isTimerPaused; }
    static bool AreLivesEnabled();
    static bool IsTimerEnabled();

    static float GetQuestionTimeRemaining() { return questionTimerDuration - currentQuestionTimeElapsed; }
    // The share of the countdown left, in [0, 1].
    static float GetQuestionTimeRemaining01();
    static std::int32_t GetNumOfLivesRemaining() { return livesRemaining; }
    static std::int32_t GetCurrentScore() { return currentScore; }
    static std::int32_t GetCurrentStreak() { return currentStreak; }
    static std::int32_t GetHighestStreakAchieved() { return highestStreak; }
    // 0 for the first question of the session.
    static std::int32_t GetCurrentQuestionCount();

    // b × t + (1 − t) × a.
    static float Lerp(float a, float b, float t) { return b * t + (1.0f - t) * a; }

private:
    static inline std::int32_t livesRemaining = DefaultNumberOfLives;
    static inline float questionTimerDuration = 0.0f;
    static inline bool isTimerPaused = false;
    static inline float currentQuestionTimeElapsed = 0.0f;
    static inline std::int32_t currentScore = 0;
    static inline std::int32_t currentStreak = 0;
    static inline std::int32_t highestStreak = 0;
};
