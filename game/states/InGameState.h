#pragma once
// InGameState: the state in which a quiz session is played. It owns the active game mode, steps
// each question through its phases (QuizState) on the game clock, loads the question's picture,
// turns answers and timeouts into the answer phase, counts fast answers, computes the four
// end-of-game bonuses and, when the session ends, writes its statistics into the save game and
// moves on to the post-game state. Screens and the achievement and leaderboard rules follow it
// through onQuizStateChanged.
//
// Phases: LoadingQuestion -> ShowingQuestion -> WaitingForUserResponse -> ShowingAnswer ->
// HidingQuestion -> UnloadingQuestion -> LoadingQuestion (next question) or GameOver -> NotSet.
// The change UnloadingQuestion -> LoadingQuestion is raised from inside the UnloadingQuestion
// notification, so later subscribers see LoadingQuestion first, and a handler of
// UnloadingQuestion that runs after GameOver's would undo it: subscribers act on a notification
// only while IsCurrentQuizState holds for its phase.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/assets/AddressableImages.h"
#include "engine/core/Event.h"
#include "framework/core/GameState.h"
#include "game/quiz/GameMode.h"
#include "game/quiz/MissedQuestion.h"
#include "game/quiz/QuestionKey.h"
#include "game/states/QuizState.h"

namespace GameStates {

class InGameState : public Korvo::GameState {
public:
    // Seconds spent in a phase before the next.
    static constexpr float ShowingNewQuestionStateDuration = 0.75f;
    static constexpr float ShowingCorrectAnswerStateDuration = 3.25f;
    static constexpr float ShowingIncorrectAnswerStateDuration = 3.0f;
    static constexpr float HidingQuestionStateDuration = 0.5f;
    // Share of the countdown below which the screens warn.
    static constexpr float TimerLowWarningAmount = 0.35f;
    // A right answer with more than this share of the countdown left is fast.
    static constexpr float TimerFastAnswersAmount = 0.85f;
    static constexpr std::int32_t FiveInARowBonusPoints = 300;
    static constexpr std::int32_t FastAnswersBonusPointsPerQuestion = 50;
    static constexpr std::int32_t CompletionBonusPoints = 1500;
    static constexpr std::int32_t NoLivesLostBonusPoints = 2500;
    // Where the questions' pictures are addressed; the question's icon path follows.
    static constexpr const char* IconAddressPrefix = "Assets/Assets_Addressable/";

    // The mode being played, set by the front end before the state is entered.
    std::unique_ptr<GameMode> activeGameMode;
    // Practice: no lives are taken, the countdown does not run, the session never ends by itself.
    bool isPracticeModeEnabled = false;
    // The right answer's position for the last question answered or timed out.
    std::int32_t correctAnswerIndex = 0;
    // The position the player chose; -1 after a timeout (and while a question waits).
    std::int32_t lastSelectedIndex = -1;
    QuizState quizState = QuizState::NotSet;
    // Game-clock time of the last phase change.
    float timeOfLastStateChange = 0.0f;
    // Raised on every phase change made through SetQuizState.
    Engine::Event<QuizState> onQuizStateChanged;
    // The load of the current question's picture, while one is held. A failed load stays here
    // (Failed(), Error()) until the picture is released, for the screen to show.
    Engine::AddressableImageHandle assetHandle;
    bool didCompleteAllQuestions = false;
    std::int32_t numOfFastAnswers = 0;
    // Questions of this session answered right, for the progress history.
    std::int32_t numOfRightAnswers = 0;
    // The current picture has loaded, failed to load, or there is none.
    bool isIconLoaded = false;
    // The questions of this session answered wrongly or timed out, in order (none in practice);
    // kept from the set-up to the next one, and added to MissedQuestionHistory when the session
    // finishes.
    std::vector<MissedQuestion> missedQuestions;
    // When not empty, the set-up asks only these questions (QuestionManager::AskOnly), or the
    // whole table when none of them is in it. Set for a practice of missed questions; the
    // pre-game screen's Play clears it.
    std::vector<QuestionKey> questionsToAsk;

    bool WasLastQuestionAnsweredCorrectly() const;
    // The globe mode or a mode derived from it: a question waits for the globe's camera to land.
    bool IsGlobeMode() const;
    QuizState GetQuizState() const { return quizState; }
    // Whether `phase` is the phase raised last: false for a notification still being delivered
    // after a later phase was raised from inside it. GameOver stays current after the phase has
    // dropped to NotSet, until the next phase is raised.
    bool IsCurrentQuizState(QuizState phase) const { return phase == lastRaisedQuizState; }

    std::int32_t FastAnswersBonusPointsToAward() const;
    // For a highest streak of 4 or more.
    std::int32_t FiveInARowBonusPointsToAward() const;
    std::int32_t CompletionBonusPointsToAward() const;
    std::int32_t NoLivesLostBonusPointsToAward() const;
    std::int32_t GetCurrentBonusesScore() const;
    std::int32_t GetCurrentScoreExcludingBonuses() const;
    std::int32_t GetCurrentScoreIncludingBonuses() const;

    // Subscribes its handlers; runs a new set-up unless coming back from the pause state.
    void OnStateEnabled() override;
    void OnStateUpdate(float deltaTime) override;
    void OnStateDisabled() override;

    // Sets the phase and raises onQuizStateChanged; the current phase again does nothing.
    void SetQuizState(QuizState newState);
    // Scores the choice, shows the answer and returns the right position. Engine::Exception in
    // GameOver and while the countdown is paused.
    std::int32_t AnswerButtonPressed(std::int32_t buttonIndex);
    // Opens the pause menu, only while a question waits with the countdown running.
    void ShowPauseMenu();
    // Leaves a practice session for the pre-game screen.
    void QuitToGameSelectState();
    // Lets go of the picture and sets the phase to NotSet without an event: the session is left
    // without finishing it.
    void AbandonQuiz();

private:
    void Setup();
    void ReleaseIcon();
    void LoadIcon();
    void OnQuizStateChanged(QuizState newState);
    void OnScoreIncreased(std::int32_t scoreDelta);
    // A window that loses the focus while a question waits pauses the game.
    void OnFocusChanged(bool focused);
    void FinishSession();

    QuizState lastRaisedQuizState = QuizState::NotSet;
};

} // namespace GameStates
