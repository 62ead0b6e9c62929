#include "game/quiz/Quiz.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Exceptions.h"
#include "framework/core/GameStateSystem.h"
#include "framework/core/Systems.h"
#include "game/quiz/QuestionManager.h"
#include "game/states/InGameState.h"

namespace {

GameStates::InGameState& CurrentInGameState() {
    auto* gameStateSystem = Korvo::Systems::Get<Korvo::GameStateSystem>();
    if (gameStateSystem == nullptr) {
        throw Engine::InvalidOperationError("The quiz needs the game-state system");
    }
    return gameStateSystem->GetState<GameStates::InGameState>();
}

} // namespace

void Quiz::Setup() {
    GameMode* mode = CurrentInGameState().activeGameMode.get();
    if (mode == nullptr) {
        throw Engine::InvalidOperationError("The quiz needs an active game mode");
    }
    mode->Setup();
    livesRemaining = DefaultNumberOfLives;
    currentQuestionTimeElapsed = 0.0f;
    questionTimerDuration = static_cast<float>(mode->maxTimerDuration());
    isTimerPaused = false;
    currentScore = 0;
    currentStreak = 0;
    highestStreak = 0;
}

void Quiz::Tick(float deltaTime) {
    if (!IsTimerEnabled() || isTimerPaused || !(currentQuestionTimeElapsed < questionTimerDuration)) {
        return;
    }
    currentQuestionTimeElapsed += deltaTime;
    if (currentQuestionTimeElapsed >= questionTimerDuration) {
        currentQuestionTimeElapsed = questionTimerDuration;
        LoseALife();
        OnQuestionTimerElapsed.Invoke();
    }
}

void Quiz::StartNextQuestion() {
    currentQuestionTimeElapsed = 0.0f;
    if (questionTimerDuration > QuestionTimerMinDuration) {
        questionTimerDuration *= QuestionTimerPerQuestionMultiplier;
    }
    QuestionManager::StartNextQuestion();
}

std::int32_t Quiz::ProcessUserAnswer(std::int32_t selectedIndex) {
    if (GetQuestionTimeRemaining01() <= 0.0f) {
        throw Engine::Exception("Cannot process user answer - no time remaining!");
    }
    if (AreLivesEnabled() && livesRemaining <= 0) {
        throw Engine::Exception("Cannot process user answer - no lives remaining!");
    }
    const std::int32_t right = QuestionManager::GetCurrentQuestion().correctAnswerIndex;
    if (selectedIndex == right) {
        const float timeLeft = GetQuestionTimeRemaining01();
        const float streakFactor = static_cast<float>(currentStreak + 1);
        const float points =
            std::max(std::floor(Lerp(0.0f, static_cast<float>(MaxScorePerQuestion), timeLeft) * streakFactor),
                     static_cast<float>(MinScorePerQuestion));
        const auto awarded = static_cast<std::int32_t>(points);
        currentScore += awarded;
        currentStreak += 1;
        highestStreak = std::max(highestStreak, currentStreak);
        OnScoreIncreased.Invoke(awarded);
        OnStreakIncreased.Invoke();
    } else {
        const std::int32_t oldStreak = currentStreak;
        currentStreak = 0;
        if (oldStreak > 0) {
            OnStreakLost.Invoke();
        }
        LoseALife();
    }
    return right;
}

void Quiz::LoseALife() {
    if (!AreLivesEnabled()) {
        return;
    }
    if (livesRemaining <= 0) {
        throw Engine::Exception("Cannot lose a life - no lives left to lose!");
    }
    livesRemaining -= 1;
    OnLifeLost.Invoke();
}

void Quiz::Cleanup() { QuestionManager::Cleanup(); }

bool Quiz::AreLivesEnabled() { return !CurrentInGameState().isPracticeModeEnabled; }

bool Quiz::IsTimerEnabled() { return !CurrentInGameState().isPracticeModeEnabled; }

float Quiz::GetQuestionTimeRemaining01() {
    return std::clamp(1.0f - currentQuestionTimeElapsed / questionTimerDuration, 0.0f, 1.0f);
}

std::int32_t Quiz::GetCurrentQuestionCount() { return QuestionManager::GetCurrentQuestionCount(); }
