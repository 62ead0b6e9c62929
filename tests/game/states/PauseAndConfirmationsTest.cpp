// The pause menu and its confirmations, the reusable confirmation and notification states, with
// their keys, their actions and what leaving them forgets.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "game/states/AddNewPlayerError_NotificationState.h"
#include "game/states/DataCollectionRequest_AreYouSureState.h"
#include "game/states/DeleteCollectedData_AreYouSureState.h"
#include "game/states/LoadingError_NotificationState.h"
#include "game/states/PauseQuit_AreYouSureState.h"
#include "game/states/PauseRestart_AreYouSureState.h"
#include "game/states/PauseState.h"
#include "game/states/PersonalisedAdvertisements_AreYouSureState.h"
#include "game/states/ResetHighScores_AreYouSureState.h"
#include "tests/game/states/PlayFixture.h"

namespace {

using namespace GameStates;

// Tests of the menus around a running session. The states are called directly, as the buttons
// would, and the checks read which state is current and what the quiz has kept.
class PauseAndConfirmationsTest : public PlayFixture {
protected:
    // A session of the mode waiting for the second question's answer, with one answered right.
    void PlayUntilSecondQuestion(const std::string& guid) {
        ReachGameSelection();
        StartSession(guid);
        AnswerRight();
        // Uses up part of the second countdown, so that a countdown merely started afresh after a
        // pause would differ from the one that was left.
        Step(30);
        ASSERT_EQ(InGame().GetQuizState(), QuizState::WaitingForUserResponse);
    }
    PauseState& Pause() { return States().GetState<PauseState>(); }
};

// The titles tell the confirmations apart, while the Yes and No prompts are common to them.
TEST_F(PauseAndConfirmationsTest, EveryConfirmationAsksItsOwnQuestion) {
    struct Case {
        AreYouSureState* state;
        const char* titleKey;
    };
    const std::vector<Case> cases = {
        {&States().GetState<DataCollectionRequest_AreYouSureState>(), "AreYouSure_DataCollectionRequest"},
        {&States().GetState<PersonalisedAdvertisements_AreYouSureState>(), "PersonalisedAdvertisementsPrompt"},
        {&States().GetState<ResetHighScores_AreYouSureState>(), "ResetHighScoresPrompt"},
        {&States().GetState<DeleteCollectedData_AreYouSureState>(), "AreYouSure_DeleteCollectedData"},
        {&States().GetState<PauseRestart_AreYouSureState>(), "AreYouSure_RestartQuiz"},
        {&States().GetState<PauseQuit_AreYouSureState>(), "AreYouSure_Quit"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.state->titleKey().key, c.titleKey);
        for (const Korvo::Language::LocalisationKey& key : {c.state->titleKey(), c.state->okKey(), c.state->cancelKey()}) {
            // A key without a text gives no value, so this also catches a title that is set in
            // code but absent from the language tables.
            EXPECT_TRUE(Korvo::Language::Localisation::GetLocalisedString(key.key).has_value()) << key.key;
        }
        EXPECT_EQ(c.state->okKey().key, "ButtonPrompt_Yes");
        EXPECT_EQ(c.state->cancelKey().key, "ButtonPrompt_No");
    }
}

// An action may leave its own confirmation, and leaving clears both stored actions. The one that
// is running must survive this, or its captured label would be gone by the time it is read.
TEST_F(PauseAndConfirmationsTest, EachActionRunsOnceAndLeavingForgetsBoth) {
    ReachGameSelection();
    auto& question = States().GetState<ResetHighScores_AreYouSureState>();
    std::vector<std::string> ran;
    const auto setUp = [&](bool okFirst) {
        // Each action reads its own capture after leaving the state, which forgets the actions.
        question.Setup(
            [&ran, label = std::string("ok")] {
                // The state changes before the label is read; the other way round, the test would
                // pass even if the running action were destroyed too early.
                States().ChangeState<GameSelectState>();
                ran.push_back(label);
            },
            [&ran, label = std::string("cancel")] {
                States().ChangeState<GameSelectState>();
                ran.push_back(label);
            },
            okFirst);
        // The actions are set before the state is entered, so the confirmation has them from its
        // first moment.
        States().ChangeState(&question);
    };
    setUp(true);
    EXPECT_TRUE(AreYouSureState::isOkSelectedByDefault);
    question.OnOk();
    EXPECT_TRUE(IsCurrent<GameSelectState>());
    EXPECT_FALSE(question.okCallback);
    EXPECT_FALSE(question.cancelCallback);
    // Both actions are empty by now, so a repeated press must do nothing: the list still holds a
    // single "ok".
    question.OnOk();
    question.OnCancel();
    EXPECT_EQ(ran, std::vector<std::string>{"ok"});

    setUp(false);
    // The default is one static value shared by the confirmations, so it reflects the latest setup
    // and not this object's own choice.
    EXPECT_FALSE(AreYouSureState::isOkSelectedByDefault) << "the next confirmation overwrites the default";
    question.OnCancel();
    EXPECT_EQ(ran, (std::vector<std::string>{"ok", "cancel"}));
    EXPECT_FALSE(question.okCallback);
}

TEST_F(PauseAndConfirmationsTest, ANotificationsOkRunsOnceAndIsForgottenOnLeaving) {
    ReachGameSelection();
    for (NotificationState* notification :
         {static_cast<NotificationState*>(&States().GetState<LoadingError_NotificationState>()),
          static_cast<NotificationState*>(&States().GetState<AddNewPlayerError_NotificationState>())}) {
        int runs = 0;
        notification->Setup([&] {
            ++runs;
            // The action leaves the notification, which clears it, so the second OnOk below finds
            // nothing to run and the count stays at 1.
            States().ChangeState<TitleState>();
        });
        States().ChangeState(notification);
        notification->OnOk();
        notification->OnOk();
        EXPECT_EQ(runs, 1);
        EXPECT_TRUE(IsCurrent<TitleState>());
        EXPECT_FALSE(notification->okCallback);
    }
}

// The pause freezes the countdown instead of restarting it, and the same question is still there
// on return.
TEST_F(PauseAndConfirmationsTest, ResumingContinuesTheQuestionWithTheCountdownWhereItStood) {
    PlayUntilSecondQuestion("capitalcities");
    const float remaining = Quiz::GetQuestionTimeRemaining();
    const std::string prompt = QuestionManager::GetCurrentQuestion().prompt;
    InGame().ShowPauseMenu();
    ASSERT_TRUE(IsCurrent<PauseState>());
    Step(600);
    // Compared for exact equality: not even one of the 600 frames may take time off the countdown.
    EXPECT_EQ(Quiz::GetQuestionTimeRemaining(), remaining);
    Pause().ResumeQuiz();
    EXPECT_TRUE(IsCurrent<InGameState>());
    EXPECT_EQ(InGame().GetQuizState(), QuizState::WaitingForUserResponse);
    EXPECT_EQ(QuestionManager::GetCurrentQuestion().prompt, prompt);
    // The count covers answered questions, so it is 1 while the second one is still open.
    EXPECT_EQ(Quiz::GetCurrentQuestionCount(), 1);
    EXPECT_EQ(Quiz::GetQuestionTimeRemaining(), remaining);
}

// The focus event is raised by hand in place of the window system. Only losing the focus while a
// question waits for its answer may open the menu.
TEST_F(PauseAndConfirmationsTest, LosingTheWindowsFocusPausesOnlyWhileAQuestionWaits) {
    PlayUntilSecondQuestion("capitalcities");
    Engine::Application::FocusChanged().Invoke(true);
    EXPECT_TRUE(IsCurrent<InGameState>()) << "gaining the focus changes nothing";
    Engine::Application::FocusChanged().Invoke(false);
    ASSERT_TRUE(IsCurrent<PauseState>());
    // A second loss while the menu is open must neither close it nor open another.
    Engine::Application::FocusChanged().Invoke(false);
    EXPECT_TRUE(IsCurrent<PauseState>()) << "the pause menu stays as it is";
    Pause().ResumeQuiz();
    ASSERT_EQ(InGame().GetQuizState(), QuizState::WaitingForUserResponse);
    // Whether position 0 is right does not matter, since the answer is shown in both cases and the
    // waiting phase is over.
    InGame().AnswerButtonPressed(0);
    Engine::Application::FocusChanged().Invoke(false);
    EXPECT_TRUE(IsCurrent<InGameState>()) << "no pause while the answer shows";
}

// Cancelling must leave the session untouched down to the time remaining, while OK throws it away
// and begins again in the same mode.
TEST_F(PauseAndConfirmationsTest, RestartAsksWithCancelFirstAndOkStartsANewSession) {
    PlayUntilSecondQuestion("capitalcities");
    const float remaining = Quiz::GetQuestionTimeRemaining();
    InGame().ShowPauseMenu();
    Pause().RestartQuiz();
    ASSERT_TRUE(IsCurrent<PauseRestart_AreYouSureState>());
    // The cautious choice is selected, so a hasty press does not lose the session.
    EXPECT_FALSE(AreYouSureState::isOkSelectedByDefault);
    States().GetState<PauseRestart_AreYouSureState>().OnCancel();
    ASSERT_TRUE(IsCurrent<PauseState>());
    Pause().ResumeQuiz();
    EXPECT_EQ(Quiz::GetCurrentQuestionCount(), 1);
    // Cancel goes back to the pause menu and not into the game, so the countdown has stood still
    // through both screens.
    EXPECT_EQ(Quiz::GetQuestionTimeRemaining(), remaining);

    InGame().ShowPauseMenu();
    Pause().RestartQuiz();
    States().GetState<PauseRestart_AreYouSureState>().OnOk();
    ASSERT_TRUE(IsCurrent<InGameState>());
    EXPECT_EQ(InGame().GetQuizState(), QuizState::LoadingQuestion);
    // A new session begins with no answered question and no points, although one question had been
    // answered right before the restart.
    EXPECT_EQ(Quiz::GetCurrentQuestionCount(), 0);
    EXPECT_EQ(Quiz::GetCurrentScore(), 0);
    EXPECT_EQ(InGame().activeGameMode->GUID(), "capitalcities");
    // Only a finished session counts as played, so the one given up here leaves the number at
    // zero.
    EXPECT_EQ(SaveGame()->gameModeSavedData->Get("capitalcities", {}).numOfGamesPlayed, 0u);
}

TEST_F(PauseAndConfirmationsTest, QuitReturnsToThePreGameScreenOfTheSameModeWithoutFinishingTheSession) {
    PlayUntilSecondQuestion("regionsitaly");
    std::vector<QuizState> phases;
    // Subscribed before the pause, so an event raised by pausing, asking, cancelling or quitting
    // would be caught.
    InGame().onQuizStateChanged.Add([&](QuizState state) { phases.push_back(state); });
    InGame().ShowPauseMenu();
    Pause().QuitQuiz();
    ASSERT_TRUE(IsCurrent<PauseQuit_AreYouSureState>());
    EXPECT_FALSE(AreYouSureState::isOkSelectedByDefault);
    States().GetState<PauseQuit_AreYouSureState>().OnCancel();
    ASSERT_TRUE(IsCurrent<PauseState>());

    // Asks a second time after the cancel, which shows that the confirmation can be set up again
    // once it has forgotten its actions.
    Pause().QuitQuiz();
    States().GetState<PauseQuit_AreYouSureState>().OnOk();
    EXPECT_TRUE(IsCurrent<PreGameState>());
    EXPECT_EQ(InGame().activeGameMode->GUID(), "regionsitaly");
    // The phase is reset without being announced, unlike a session that plays to its end, where
    // subscribers hear GameOver.
    EXPECT_EQ(InGame().GetQuizState(), QuizState::NotSet);
    EXPECT_FALSE(InGame().assetHandle);
    EXPECT_TRUE(phases.empty()) << "no GameOver, no event";
    EXPECT_EQ(StoredStatistics("regionsitaly").numOfGamesPlayed, 0u);
}

} // namespace
