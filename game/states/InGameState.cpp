/*
 * Drives a quiz session from two sides: OnStateUpdate advances the phases by elapsed time, and
 * AnswerButtonPressed moves on to the answer phase when the player chooses. Both go through
 * SetQuizState, whose event comes back to OnQuizStateChanged, where pictures are loaded and
 * released, answers counted, and the next question or the end of the session decided. Points reach
 * the save game in two parts: OnScoreIncreased adds them in memory during play, and FinishSession
 * adds the bonuses and writes to disk. Handlers are subscribed only while the state is enabled,
 * and a pause keeps the session because Setup is then skipped.
 */
#include "game/states/InGameState.h"

#include <algorithm>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Exceptions.h"
#include "engine/storage/PersistentStore.h"
#include "engine/core/Time.h"
#include "framework/core/GameStateSystem.h"
#include "framework/core/Systems.h"
#include "framework/players/CurrentLocalTime.h"
#include "game/globe/GlobeCameraMovement.h"
#include "game/quiz/Globe.h"
#include "game/quiz/QuestionManager.h"
#include "game/quiz/Quiz.h"
#include "game/services/AnalyticsSystem.h"
#include "game/services/GameHistory.h"
#include "game/services/MissedQuestionHistory.h"
#include "game/services/PrimarySaveGame.h"
#include "game/services/ZemloSaveGame.h"
#include "game/states/AnswerVibration.h"
#include "game/states/PauseState.h"
#include "game/states/PostGameState.h"
#include "game/states/PreGameState.h"

namespace GameStates {

namespace {

// A tick is 100 nanoseconds: 86,400 seconds times 10,000,000 ticks.
constexpr std::int64_t TicksPerDay = 864'000'000'000;

// Whole division turns ticks into a day number, so 863,999,999,999 gives day 0 and 864,000,000,000
// gives day 1. Two times a minute apart can therefore fall on different days.
bool IsSameCalendarDay(const Engine::Serialization::DateTime& a, const Engine::Serialization::DateTime& b) {
    return a.ticks / TicksPerDay == b.ticks / TicksPerDay;
}

// Changes the mode's statistics in the save game, when it has an entry for the mode.
template <class Change>
void ChangeStatistics(ZemloSaveGame& saveGame, const GameMode& mode, Change change) {
    // The change is made on a local copy, so it is lost unless Set puts it back.
    GameModeSavedData statistics;
    if (saveGame.gameModeSavedData && saveGame.gameModeSavedData->TryGetValue(mode.GUID().GUID, statistics)) {
        change(statistics);
        saveGame.gameModeSavedData->Set(mode.GUID().GUID, statistics);
    }
}

// A plain cast would turn -1 into 4,294,967,295, which would then win every high-score comparison.
std::uint32_t NotNegative(std::int32_t value) { return static_cast<std::uint32_t>(std::max(value, 0)); }

} // namespace

// Without an active mode the cast of a null pointer gives null, so the answer is false.
bool InGameState::IsGlobeMode() const { return dynamic_cast<const GameModes::Globe*>(activeGameMode.get()) != nullptr; }

// The checks for 0 or more keep a timeout, stored as -1, from ever counting as right, even against
// an unset right position.
bool InGameState::WasLastQuestionAnsweredCorrectly() const {
    return lastSelectedIndex >= 0 && correctAnswerIndex >= 0 && lastSelectedIndex == correctAnswerIndex;
}

std::int32_t InGameState::FastAnswersBonusPointsToAward() const {
    return numOfFastAnswers > 0 ? numOfFastAnswers * FastAnswersBonusPointsPerQuestion : 0;
}

std::int32_t InGameState::FiveInARowBonusPointsToAward() const {
    return Quiz::GetHighestStreakAchieved() + 1 > 4 ? FiveInARowBonusPoints : 0;
}

// Stays 0 during play, because the flag is set only in FinishSession.
std::int32_t InGameState::CompletionBonusPointsToAward() const {
    return didCompleteAllQuestions ? CompletionBonusPoints : 0;
}

std::int32_t InGameState::NoLivesLostBonusPointsToAward() const {
    return Quiz::GetNumOfLivesRemaining() == Quiz::DefaultNumberOfLives ? NoLivesLostBonusPoints : 0;
}

std::int32_t InGameState::GetCurrentBonusesScore() const {
    return FastAnswersBonusPointsToAward() + FiveInARowBonusPointsToAward() + CompletionBonusPointsToAward() +
           NoLivesLostBonusPointsToAward();
}

std::int32_t InGameState::GetCurrentScoreExcludingBonuses() const { return Quiz::GetCurrentScore(); }

std::int32_t InGameState::GetCurrentScoreIncludingBonuses() const {
    return GetCurrentScoreExcludingBonuses() + GetCurrentBonusesScore();
}

// Subscribing comes before Setup, which raises LoadingQuestion: the handler added here must
// already be in place to load the first picture.
void InGameState::OnStateEnabled() {
    onQuizStateChanged.Add(this, &InGameState::OnQuizStateChanged);
    Quiz::OnScoreIncreased.Add(this, &InGameState::OnScoreIncreased);
    Engine::Application::FocusChanged().Add(this, &InGameState::OnFocusChanged);
    if (dynamic_cast<PauseState*>(gameStateSystem->PreviousGameState()) == nullptr) {
        Setup();
    }
}

void InGameState::OnStateDisabled() {
    onQuizStateChanged.Remove(this, &InGameState::OnQuizStateChanged);
    Quiz::OnScoreIncreased.Remove(this, &InGameState::OnScoreIncreased);
    Engine::Application::FocusChanged().Remove(this, &InGameState::OnFocusChanged);
}

void InGameState::OnFocusChanged(bool focused) {
    if (!focused) {
        ShowPauseMenu();
    }
}

// Relies on the phase not being LoadingQuestion on entry, since SetQuizState ignores a repeated
// phase and the first picture would not be loaded. FinishSession and AbandonQuiz both leave it at
// NotSet.
void InGameState::Setup() {
    const std::shared_ptr<ZemloSaveGame> saveGame = PrimarySaveGame::GetValidated();
    std::uint32_t previousHighScore = 0;
    if (saveGame && saveGame->gameModeSavedData && activeGameMode) {
        previousHighScore = saveGame->gameModeSavedData->Get(activeGameMode->GUID().GUID, {}).highScore;
    }
    // Taken before the first question because OnScoreIncreased raises the stored high score during
    // play; read later, it could already hold this session's score.
    gameStateSystem->GetState<PostGameState>().previousHighScore = previousHighScore;
    missedQuestions.clear();
    Quiz::Setup();
    if (!questionsToAsk.empty()) {
        try {
            QuestionManager::AskOnly(questionsToAsk);
        } catch (const Engine::ArgumentError&) {
            questionsToAsk.clear(); // none is in the table any more: the whole table is asked
        }
    }
    SetQuizState(QuizState::LoadingQuestion);
    didCompleteAllQuestions = false;
    numOfFastAnswers = 0;
    numOfRightAnswers = 0;
    if (auto* analytics = Korvo::Systems::Get<AnalyticsSystem>(); analytics && saveGame) {
        analytics->LogStartOfLevel(activeGameMode->GUID(), *saveGame);
    }
}

// The phase and its start time are stored before the event is raised, since a handler may call
// SetQuizState again from inside it. Setting them afterwards would overwrite the later phase with
// the earlier one.
void InGameState::SetQuizState(QuizState newState) {
    if (newState == quizState) {
        return;
    }
    quizState = newState;
    lastRaisedQuizState = newState;
    timeOfLastStateChange = Engine::Time::GameTime();
    onQuizStateChanged.Invoke(newState);
}

void InGameState::OnStateUpdate(float deltaTime) {
    const float timeInState = Engine::Time::GameTime() - timeOfLastStateChange;
    switch (quizState) {
    case QuizState::LoadingQuestion:
        // Both conditions are polled on each update, so the picture and the globe's camera may
        // finish in either order.
        if (isIconLoaded && (!IsGlobeMode() || GlobeCameraMovement::AnimT >= 1.0f)) {
            SetQuizState(QuizState::ShowingQuestion);
        }
        break;
    case QuizState::ShowingQuestion:
        if (timeInState > ShowingNewQuestionStateDuration) {
            SetQuizState(QuizState::WaitingForUserResponse);
        }
        break;
    case QuizState::WaitingForUserResponse:
        // Set before the tick, whose timeout events are read by their handlers.
        lastSelectedIndex = -1;
        correctAnswerIndex = QuestionManager::GetCurrentQuestion().correctAnswerIndex;
        Quiz::Tick(deltaTime);
        // A timeout enters the answer phase with lastSelectedIndex still at -1, so it is handled
        // as a wrong answer.
        if (Quiz::IsTimerEnabled() && Quiz::GetQuestionTimeRemaining01() == 0.0f) {
            SetQuizState(QuizState::ShowingAnswer);
        }
        break;
    case QuizState::ShowingAnswer: {
        // Worked out before StartNextQuestion below, while the current question is still the one
        // that was answered.
        const bool answeredRight = lastSelectedIndex == QuestionManager::GetCurrentQuestion().correctAnswerIndex;
        const float duration = answeredRight ? ShowingCorrectAnswerStateDuration : ShowingIncorrectAnswerStateDuration;
        if (timeInState > duration) {
            // The flag is lowered only while the next question is started after a wrong answer or
            // a timeout, then restored. With the flag true, a wrong answer gives false during
            // StartNextQuestion and true again after it; with the flag false, it stays false
            // throughout.
            const bool shouldScale = QuestionManager::ShouldScaleDifficulty;
            QuestionManager::ShouldScaleDifficulty = answeredRight && shouldScale;
            Quiz::StartNextQuestion();
            QuestionManager::ShouldScaleDifficulty = shouldScale;
            SetQuizState(QuizState::HidingQuestion);
        }
        break;
    }
    case QuizState::HidingQuestion:
        if (timeInState > HidingQuestionStateDuration) {
            SetQuizState(QuizState::UnloadingQuestion);
        }
        break;
    default:
        break;
    }
}

std::int32_t InGameState::AnswerButtonPressed(std::int32_t buttonIndex) {
    if (quizState == QuizState::GameOver) {
        throw Engine::Exception("Cannot process answer - Quiz not in progress!");
    }
    if (Quiz::IsTimerPaused()) {
        throw Engine::Exception("Could not select answer - quiz timer is paused!");
    }
    // Both are set before the quiz scores the choice: its events' handlers read them.
    lastSelectedIndex = buttonIndex;
    correctAnswerIndex = QuestionManager::GetCurrentQuestion().correctAnswerIndex;
    // From here on the position returned by the quiz is used, both by the ShowingAnswer handler
    // and by the caller.
    correctAnswerIndex = Quiz::ProcessUserAnswer(buttonIndex);
    SetQuizState(QuizState::ShowingAnswer);
    return correctAnswerIndex;
}

void InGameState::ShowPauseMenu() {
    if (quizState == QuizState::WaitingForUserResponse && !Quiz::IsTimerPaused()) {
        gameStateSystem->ChangeState<PauseState>();
    }
}

void InGameState::QuitToGameSelectState() {
    PrimarySaveGame::GetValidated();
    AbandonQuiz();
    gameStateSystem->ChangeState<PreGameState>();
}

// The phase is set directly so that no handler runs. The reset also matters for the next Setup: a
// session left during LoadingQuestion would otherwise make its SetQuizState call do nothing.
void InGameState::AbandonQuiz() {
    ReleaseIcon();
    quizState = QuizState::NotSet;
    lastRaisedQuizState = QuizState::NotSet;
}

// May be called repeatedly: at the end of a session both UnloadingQuestion and GameOver call it,
// and the second call finds no handle.
void InGameState::ReleaseIcon() {
    if (assetHandle) {
        assetHandle->Release();
        assetHandle.reset();
    }
}

void InGameState::LoadIcon() {
    isIconLoaded = false;
    ReleaseIcon();
    const std::string& icon = QuestionManager::GetCurrentQuestion().icon;
    if (icon.empty()) {
        isIconLoaded = true;
        return;
    }
    assetHandle = Engine::AddressableImages::LoadAsync(IconAddressPrefix + icon);
    // Kept only to compare addresses, never to reach the load. If the picture has been released or
    // replaced by the time a load completes, the addresses differ and the late completion cannot
    // mark the new picture as loaded.
    const Engine::AddressableImageLoad* load = assetHandle.get();
    // A failed load counts as loaded: the question shows without its picture.
    assetHandle->completed.Add([this, load](Engine::AsyncOperation&) {
        if (assetHandle.get() == load && quizState == QuizState::LoadingQuestion) {
            isIconLoaded = true;
        }
    });
}

void InGameState::OnQuizStateChanged(QuizState newState) {
    switch (newState) {
    case QuizState::LoadingQuestion:
        LoadIcon();
        break;
    case QuizState::ShowingAnswer:
        if (WasLastQuestionAnsweredCorrectly()) {
            numOfRightAnswers += 1;
        }
        // The comparison is strict: with 0.9 of the countdown left the answer is fast, with
        // exactly 0.85 it is not. Without a running timer no answer is fast.
        if (WasLastQuestionAnsweredCorrectly() && Quiz::IsTimerEnabled() &&
            Quiz::GetQuestionTimeRemaining01() > TimerFastAnswersAmount) {
            numOfFastAnswers += 1;
        }
        // A timeout is recorded too, with -1 as the chosen position. The current question is still
        // the one just asked, as the next is started only when this phase ends.
        if (!WasLastQuestionAnsweredCorrectly() && !isPracticeModeEnabled && activeGameMode) {
            missedQuestions.push_back(MissedQuestion::Of(activeGameMode->GUID().GUID, QuestionManager::GetCurrentQuestion(), lastSelectedIndex));
        }
        AnswerVibration::Play(WasLastQuestionAnsweredCorrectly());
        break;
    case QuizState::UnloadingQuestion:
        ReleaseIcon();
        // Practice is tested first, so neither lives nor the question count can end it. In a
        // session of 10 questions, a count of 9 with a life left loads another, while a count of
        // 10 or no lives finishes.
        if (isPracticeModeEnabled || (Quiz::GetNumOfLivesRemaining() > 0 &&
                                      Quiz::GetCurrentQuestionCount() < activeGameMode->NumOfQuestionsInASession())) {
            SetQuizState(QuizState::LoadingQuestion);
        } else {
            FinishSession();
        }
        break;
    case QuizState::GameOver:
        ReleaseIcon();
        // Assigned without SetQuizState, so no NotSet event follows and lastRaisedQuizState
        // remains GameOver for subscribers notified after this one.
        quizState = QuizState::NotSet;
        break;
    default:
        break;
    }
}

void InGameState::OnScoreIncreased(std::int32_t scoreDelta) {
    // Practice points never reach the saved statistics.
    if (isPracticeModeEnabled || !activeGameMode) {
        return;
    }
    // Changes only the save game in memory; FinishSession writes it to disk.
    const std::shared_ptr<ZemloSaveGame> saveGame = PrimarySaveGame::Get();
    if (!saveGame) {
        return;
    }
    ChangeStatistics(*saveGame, *activeGameMode, [scoreDelta](GameModeSavedData& statistics) {
        statistics.highScore = std::max(statistics.highScore, NotNegative(Quiz::GetCurrentScore()));
        statistics.lifetimeScore += NotNegative(scoreDelta);
    });
}

void InGameState::FinishSession() {
    if (quizState == QuizState::GameOver) {
        return;
    }
    const std::int32_t questionsAsked = Quiz::GetCurrentQuestionCount();
    // Set before GameOver is raised, so that handlers of that phase already get the completion
    // bonus in the totals.
    didCompleteAllQuestions = questionsAsked >= activeGameMode->NumOfQuestionsInASession();
    SetQuizState(QuizState::GameOver);
    Quiz::Cleanup();
    const std::shared_ptr<ZemloSaveGame> saveGame = PrimarySaveGame::GetValidated();
    // Computed after Quiz::Cleanup, so the score, highest streak and remaining lives must still be
    // readable once the quiz has been cleaned up.
    const std::int32_t total = GetCurrentScoreIncludingBonuses();
    const std::int32_t bonuses = GetCurrentBonusesScore();
    if (saveGame) {
        const Engine::Serialization::DateTime now = Korvo::Players::CurrentLocalTime();
        // With 400 points already stored for today, a total of 250 makes 650; on a new day the
        // daily score starts again at 250.
        if (IsSameCalendarDay(saveGame->dateOfLastDailyScoreWrite, now)) {
            saveGame->dailyScore += total;
        } else {
            saveGame->dateOfLastDailyScoreWrite = now;
            saveGame->dailyScore = total;
        }
        ChangeStatistics(*saveGame, *activeGameMode, [total, bonuses](GameModeSavedData& statistics) {
            statistics.numOfGamesPlayed += 1;
            statistics.highScore = std::max(statistics.highScore, NotNegative(total));
            // Only the bonuses are added, because OnScoreIncreased has already added the points of
            // each answer. Adding the total would count those twice.
            statistics.lifetimeScore += NotNegative(bonuses);
        });
        PrimarySaveGame::WriteToDisk();
        GameHistory::Record(activeGameMode->GUID().GUID, {.score = std::max(total, 0),
                                                          .rightAnswers = numOfRightAnswers,
                                                          .questionsAsked = questionsAsked,
                                                          .day = now.ticks / TicksPerDay});
        if (Engine::PersistentStore::HasCurrent()) {
            MissedQuestionHistory::AddGame(missedQuestions);
        }
        if (auto* analytics = Korvo::Systems::Get<AnalyticsSystem>()) {
            analytics->LogEndOfLevel(activeGameMode->GUID(), total, *saveGame);
        }
    }
    // Reached without a save game as well: the session still ends on the post-game screen, only
    // nothing is recorded.
    gameStateSystem->ChangeState<PostGameState>();
}

} // namespace GameStates
