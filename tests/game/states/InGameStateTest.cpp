// The in-game state played through by a scripted player on the game clock: phases and their
// durations, answers and timeouts, lives, bonuses, fast answers, pictures, practice, and what a
// finished session writes to the save game.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/platform/DeviceVibration.h"
#include "engine/render/Texture2D.h"
#include "framework/platform/PlatformProfile.h"
#include "framework/players/CurrentLocalTime.h"
#include "game/states/PostGameState.h"
#include "tests/game/states/PlayFixture.h"

namespace {

using GameStates::InGameState;

// Adds a log of phase changes to the scripted play of PlayFixture. The tests answer through the
// fixture's helpers and then read the state's fields, the Quiz values and the save game.
class InGameStateTest : public PlayFixture {
protected:
    // Records every phase change in order.
    void RecordPhases() {
        // Only changes announced after this call are recorded, so call it right before the action
        // whose phases matter.
        InGame().onQuizStateChanged.Add([this](QuizState state) { phases.push_back(state); });
    }
    // Stays empty until RecordPhases has subscribed, then grows by one entry per announced phase,
    // repeats included.
    std::vector<QuizState> phases;
};

// A flawless session earns every bonus at once: 25 fast answers at 50 points make 1250, and the
// flat bonuses of 300, 1500 and 2500 bring the sum to 5550.
TEST_F(InGameStateTest, TwentyFiveRightAnswersFinishTheSessionWithEveryBonus) {
    ReachGameSelection();
    StartSession("capitalcities");
    int answers = 0;
    // The loop ends when the session itself leaves the in-game state, so the 25 checked below is
    // measured and not imposed by the test.
    while (IsCurrent<InGameState>()) {
        AnswerRight();
        ++answers;
        // Checked in mid-session because the figures differ from the final ones: the score carries
        // no bonuses yet, and the game is not counted as played until it finishes.
        if (answers == 3) {
            // Each answer's points reach the statistics in memory as they are earned.
            const GameModeSavedData running = SaveGame()->gameModeSavedData->Get("capitalcities", {});
            // The quiz score is signed and the saved one unsigned, hence the cast before
            // comparing.
            EXPECT_EQ(running.highScore, static_cast<std::uint32_t>(Quiz::GetCurrentScore()));
            EXPECT_EQ(running.lifetimeScore, static_cast<std::uint32_t>(Quiz::GetCurrentScore()));
            EXPECT_EQ(running.numOfGamesPlayed, 0u);
        }
    }
    EXPECT_EQ(answers, 25);
    EXPECT_EQ(Quiz::GetCurrentQuestionCount(), 25);
    EXPECT_TRUE(IsCurrent<GameStates::PostGameState>());
    EXPECT_TRUE(InGame().didCompleteAllQuestions);
    // The phase is already reset here, yet the fast-answer count and the bonus figures can still
    // be read, which the post-game state relies on being true in this test.
    EXPECT_EQ(InGame().GetQuizState(), QuizState::NotSet);
    EXPECT_EQ(InGame().numOfFastAnswers, 25);
    EXPECT_EQ(InGame().FastAnswersBonusPointsToAward(), 25 * 50);
    // One unbroken streak of 25 still earns a single 300, so this bonus is flat and does not grow
    // with the streak.
    EXPECT_EQ(InGame().FiveInARowBonusPointsToAward(), 300);
    EXPECT_EQ(InGame().CompletionBonusPointsToAward(), 1500);
    EXPECT_EQ(InGame().NoLivesLostBonusPointsToAward(), 2500);
    EXPECT_EQ(InGame().GetCurrentBonusesScore(), 1250 + 300 + 1500 + 2500);
    const std::int32_t total = InGame().GetCurrentScoreIncludingBonuses();
    EXPECT_EQ(total, Quiz::GetCurrentScore() + 5550);

    const GameModeSavedData stored = StoredStatistics("capitalcities");
    // This is the first finished session, so the best score, the lifetime score and the daily
    // score all equal the same total, now with the bonuses included.
    EXPECT_EQ(stored.numOfGamesPlayed, 1u);
    EXPECT_EQ(stored.highScore, static_cast<std::uint32_t>(total));
    EXPECT_EQ(stored.lifetimeScore, static_cast<std::uint32_t>(total));
    EXPECT_EQ(StoredSaveGame().dailyScore, total);
}

// Durations are measured as differences between successive values of timeOfLastStateChange. A
// phase can only end on a frame, so it lasts a little longer than its nominal duration; the upper
// bounds allow two frames of overshoot.
TEST_F(InGameStateTest, PhasesKeepTheirDurationsOnTheGameClock) {
    ReachGameSelection();
    StartSession("capitalcities");
    StepUntil([] { return InGame().GetQuizState() == QuizState::ShowingQuestion; });
    // Copied now because the next phase change overwrites the field.
    const float shown = InGame().timeOfLastStateChange;
    WaitForQuestion();
    EXPECT_GT(InGame().timeOfLastStateChange - shown, InGameState::ShowingNewQuestionStateDuration);
    EXPECT_LT(InGame().timeOfLastStateChange - shown, InGameState::ShowingNewQuestionStateDuration + 2 * FrameTime);

    struct Case {
        bool answerRight;
        float duration;
    };
    for (const Case& c : {Case{true, InGameState::ShowingCorrectAnswerStateDuration},
                          Case{false, InGameState::ShowingIncorrectAnswerStateDuration}}) {
        WaitForQuestion();
        // Adding one modulo 4 gives a wrong position that stays within 0 to 3: with the right
        // answer at 3 the press goes to 0, with it at 1 the press goes to 2.
        InGame().AnswerButtonPressed(c.answerRight ? RightPosition() : (RightPosition() + 1) % 4);
        // Pressing an answer changes the phase within the call, so this is the moment the answer
        // began to show.
        const float answered = InGame().timeOfLastStateChange;
        StepUntil([] { return InGame().GetQuizState() == QuizState::HidingQuestion; });
        const float hidden = InGame().timeOfLastStateChange;
        EXPECT_GT(hidden - answered, c.duration) << c.answerRight;
        EXPECT_LT(hidden - answered, c.duration + 2 * FrameTime) << c.answerRight;
        StepUntil([] { return InGame().GetQuizState() == QuizState::LoadingQuestion; });
        // Only the lower bound is checked for hiding: the next question must not start loading
        // before the old one has had its time to disappear.
        EXPECT_GT(InGame().timeOfLastStateChange - hidden, InGameState::HidingQuestionStateDuration);
    }
}

// Losing the last life on question 25 still counts as completing the questions, while losing it on
// question 10 does not. Either way the lost lives rule out the bonus for losing none.
TEST_F(InGameStateTest, TheThirdLifeLostEndsTheSessionWithTheCompletionBonusOnlyOnTheLastQuestion) {
    struct Case {
        int questionOfThirdLoss; // 1-based
        bool completes;
    };
    for (const Case& c : {Case{10, false}, Case{25, true}}) {
        SCOPED_TRACE(c.questionOfThirdLoss);
        ReachGameSelection();
        StartSession("capitalcities");
        for (int question = 1; question <= c.questionOfThirdLoss; ++question) {
            // Checked before each answer, so a session that ends too early fails at the question
            // concerned instead of at the totals below.
            ASSERT_TRUE(IsCurrent<InGameState>());
            // Puts the three losses on the last three questions. With the third loss at 10,
            // questions 1 to 7 are answered right and 8, 9 and 10 wrong; at 25, the wrong ones are
            // 23, 24 and 25.
            if (question > c.questionOfThirdLoss - 3) {
                AnswerWrong();
            } else {
                AnswerRight();
            }
        }
        EXPECT_TRUE(IsCurrent<GameStates::PostGameState>());
        EXPECT_EQ(Quiz::GetNumOfLivesRemaining(), 0);
        EXPECT_EQ(Quiz::GetCurrentQuestionCount(), c.questionOfThirdLoss);
        EXPECT_EQ(InGame().didCompleteAllQuestions, c.completes);
        EXPECT_EQ(InGame().CompletionBonusPointsToAward(), c.completes ? 1500 : 0);
        EXPECT_EQ(InGame().NoLivesLostBonusPointsToAward(), 0);
        // Leaves the post-game state so that the second case makes its way to game selection from
        // the title.
        States().ChangeState<GameStates::TitleState>();
    }
}

// Pins the threshold from both sides: three right answers in a row earn nothing and four earn the
// whole 300 points.
TEST_F(InGameStateTest, AStreakOfFourEarnsTheStreakBonusAndThreeDoesNot) {
    for (int streak : {3, 4}) {
        SCOPED_TRACE(streak);
        ReachGameSelection();
        StartSession("currency");
        for (int i = 0; i < streak; ++i) {
            AnswerRight();
        }
        // Breaks the streak before the checks, which shows that the highest streak is remembered
        // after the running one has ended.
        AnswerWrong();
        EXPECT_EQ(Quiz::GetHighestStreakAchieved(), streak);
        EXPECT_EQ(InGame().FiveInARowBonusPointsToAward(), streak >= 4 ? 300 : 0);
        States().ChangeState<GameStates::TitleState>();
    }
}

// The limit itself is excluded: using 15 % of the time is too slow, while 14 % leaves 86 % and
// counts as fast. A wrong answer is not fast, however quickly it comes.
TEST_F(InGameStateTest, ARightAnswerIsFastWithMoreThanEightyFivePerCentOfTheCountdownLeft) {
    // The first countdown is 10 s, so 1.5 s leaves exactly 85 %.
    struct Case {
        float elapsedShare;
        bool answerRight;
        bool fast;
    };
    ReachGameSelection();
    StartSession("capitalcities");
    // The state counts fast answers over the whole session, so the expected number is carried from
    // case to case: 0, then 1, then still 1.
    int expectedFast = 0;
    for (const Case& c : {Case{0.15f, true, false}, Case{0.14f, true, true}, Case{0.01f, false, false}}) {
        SCOPED_TRACE(c.elapsedShare);
        WaitForQuestion();
        // A single long frame moves the countdown by exactly the share wanted, with no rounding to
        // whole frames. Scaling by the time remaining keeps the case valid for a countdown of
        // another length.
        runtime->Step(c.elapsedShare * Quiz::GetQuestionTimeRemaining());
        InGame().AnswerButtonPressed(c.answerRight ? RightPosition() : (RightPosition() + 1) % 4);
        expectedFast += c.fast ? 1 : 0;
        EXPECT_EQ(InGame().numOfFastAnswers, expectedFast);
        FinishAnswer();
    }
}

// A timeout runs the wrong-answer path without a press. Handlers of the lost life must already
// find the right position filled in, and -1 as the selection, which stands for no answer.
TEST_F(InGameStateTest, ATimeoutCostsALifeShowsTheAnswerForThreeSecondsAndReadsTheRightPositionFirst) {
    ReachGameSelection();
    StartSession("capitalcities");
    WaitForQuestion();
    // Read while the question still waits, as the reference for what the handler sees later.
    const std::int32_t right = RightPosition();
    std::vector<std::int32_t> seenAtLifeLost;
    // The event belongs to the Quiz class and outlives this test, and the handler refers to local
    // variables, so the token is kept and the handler removed before the function returns.
    const Engine::EventToken token =
        Quiz::OnLifeLost.Add([&] { seenAtLifeLost = {InGame().correctAnswerIndex, InGame().lastSelectedIndex}; });
    StepUntil([] { return InGame().GetQuizState() == QuizState::ShowingAnswer; });
    Quiz::OnLifeLost.Remove(token);
    EXPECT_EQ(seenAtLifeLost, (std::vector<std::int32_t>{right, -1}));
    EXPECT_EQ(InGame().lastSelectedIndex, -1);
    EXPECT_FALSE(InGame().WasLastQuestionAnsweredCorrectly());
    EXPECT_EQ(Quiz::GetNumOfLivesRemaining(), 2);
    EXPECT_EQ(InGame().numOfFastAnswers, 0);
    const float answerShown = InGame().timeOfLastStateChange;
    StepUntil([] { return InGame().GetQuizState() == QuizState::HidingQuestion; });
    EXPECT_GT(InGame().timeOfLastStateChange - answerShown, InGameState::ShowingIncorrectAnswerStateDuration);
    // The right-answer duration serves as the upper bound, which proves that a timeout gets the
    // shorter display time of a wrong answer.
    EXPECT_LT(InGame().timeOfLastStateChange - answerShown, InGameState::ShowingCorrectAnswerStateDuration);
}

TEST_F(InGameStateTest, HandlersOfARightAnswerSeeItAsRight) {
    ReachGameSelection();
    StartSession("flags");
    WaitForQuestion();
    bool seenRight = false;
    const Engine::EventToken token =
        Quiz::OnScoreIncreased.Add([&](std::int32_t) { seenRight = InGame().WasLastQuestionAnsweredCorrectly(); });
    // The score event is raised inside this call, so the state has to record the verdict before it
    // adds the points; otherwise the handler would see the outcome of the previous question.
    EXPECT_EQ(InGame().AnswerButtonPressed(RightPosition()), RightPosition());
    Quiz::OnScoreIncreased.Remove(token);
    EXPECT_TRUE(seenRight);
}

// Two separate conditions refuse an answer, a paused countdown and a finished session. Each is set
// up alone, so that one cannot hide the absence of the other.
TEST_F(InGameStateTest, AnswersAreRefusedAfterTheSessionAndWhileTheTimerIsPaused) {
    ReachGameSelection();
    StartSession("capitalcities");
    WaitForQuestion();
    Quiz::PauseTimer();
    EXPECT_THROW(
        {
            try {
                InGame().AnswerButtonPressed(0);
            } catch (const Engine::Exception& e) {
                // The message is compared inside the handler and the exception thrown again,
                // because EXPECT_THROW checks the type only and has to see it leave the block.
                EXPECT_STREQ(e.what(), "Could not select answer - quiz timer is paused!");
                throw;
            }
        },
        Engine::Exception);
    InGame().ShowPauseMenu();
    EXPECT_TRUE(IsCurrent<InGameState>()) << "the pause menu opens only while the countdown runs";
    // The countdown must run again before the next check, or the refusal would come from the pause
    // and say nothing about GameOver.
    Quiz::ResumeTimer();
    // Sets the phase directly instead of playing the session to its end, and puts the waiting
    // phase back afterwards because the question is in fact still open.
    InGame().quizState = QuizState::GameOver;
    EXPECT_THROW(InGame().AnswerButtonPressed(0), Engine::Exception);
    InGame().quizState = QuizState::WaitingForUserResponse;
}

TEST_F(InGameStateTest, TheQuestionsPictureLoadsBeforeTheQuestionShows) {
    ReachGameSelection();
    StartSession("flags");
    ASSERT_EQ(InGame().GetQuizState(), QuizState::LoadingQuestion);
    // The question must have a picture for this test to mean anything, as one with an empty path
    // would have nothing to wait for.
    ASSERT_FALSE(QuestionManager::GetCurrentQuestion().icon.empty());
    EXPECT_FALSE(InGame().isIconLoaded);
    StepUntil([] { return InGame().GetQuizState() == QuizState::ShowingQuestion; });
    ASSERT_TRUE(InGame().assetHandle);
    EXPECT_EQ(InGame().assetHandle->Address(), "Assets/Assets_Addressable/" + QuestionManager::GetCurrentQuestion().icon);
    ASSERT_TRUE(InGame().assetHandle->Texture());
    EXPECT_GT(InGame().assetHandle->Texture()->Width(), 0);
    AnswerRight();
    // The answering helper runs on until the next question waits, so reaching this phase shows
    // that the second question got through its loading too.
    EXPECT_EQ(InGame().GetQuizState(), QuizState::WaitingForUserResponse);
}

// A failed load counts as a finished one: the question goes on to wait for an answer, while the
// handle keeps the error text and has no texture.
TEST_F(InGameStateTest, APictureThatFailsToLoadDoesNotHoldTheQuestionBack) {
    BootWithTables([](CountryDataLibrary& countries) {
        // Which country gets asked is not known in advance, so each one receives the missing path.
        for (CountryData& country : countries.countryData) {
            country.flagPath = "Flags/NoSuchFlag.png";
        }
    });
    ReachGameSelection();
    StartSession("flags");
    StepUntil([] { return InGame().GetQuizState() == QuizState::WaitingForUserResponse; }, 600);
    ASSERT_TRUE(InGame().assetHandle);
    EXPECT_TRUE(InGame().assetHandle->Failed());
    EXPECT_NE(InGame().assetHandle->Error().find("Assets/Assets_Addressable/Flags/NoSuchFlag.png"), std::string::npos);
    EXPECT_FALSE(InGame().assetHandle->Texture());
}

// The numbers exceed both limits of a normal session: 30 questions are more than 25, and the 10
// wrong answers, at i = 0, 3 and so on up to 27, are more than three lives.
TEST_F(InGameStateTest, PracticeNeverEndsAndChangesNoSavedStatistic) {
    ReachGameSelection();
    StartSession("capitalcities", true);
    for (int i = 0; i < 30; ++i) {
        if (i % 3 == 0) {
            AnswerWrong();
        } else {
            AnswerRight();
        }
        ASSERT_TRUE(IsCurrent<InGameState>());
    }
    EXPECT_EQ(Quiz::GetNumOfLivesRemaining(), 3);
    EXPECT_GT(Quiz::GetCurrentScore(), 0);
    // The default passed to Get makes a missing entry equal to an untouched one, so the check
    // holds whether or not practice created an entry.
    EXPECT_EQ(SaveGame()->gameModeSavedData->Get("capitalcities", {}), GameModeSavedData{});
}

// Quitting in mid-load must drop the handle and reset the phase. If either survived, the next
// session could take the old picture for its own or skip its loading phase.
TEST_F(InGameStateTest, LeavingPracticeWhileAPictureLoadsLetsTheNextSessionLoadItsOwn) {
    ReachGameSelection();
    StartSession("flags", true);
    ASSERT_EQ(InGame().GetQuizState(), QuizState::LoadingQuestion);
    InGame().QuitToGameSelectState();
    EXPECT_TRUE(IsCurrent<GameStates::PreGameState>());
    EXPECT_EQ(InGame().GetQuizState(), QuizState::NotSet);
    EXPECT_FALSE(InGame().assetHandle);

    // Recording begins after the quit, so the single LoadingQuestion expected below belongs to the
    // new session, and a second one would show up as a duplicate.
    RecordPhases();
    PlayFromPreGame(true);
    EXPECT_EQ(phases, std::vector<QuizState>{QuizState::LoadingQuestion});
    ASSERT_TRUE(InGame().assetHandle);
    StepUntil([] { return InGame().GetQuizState() == QuizState::ShowingQuestion; });
    EXPECT_TRUE(InGame().assetHandle->Texture());
}

TEST_F(InGameStateTest, EveryAnswerVibratesThePhoneUnlessVibrationIsSwitchedOff) {
    // The phone profile, whose hardware vibrates; the desktop profile comes back at the end.
    struct PhoneProfile {
        // Selection and restoration are tied to the object's lifetime, so the desktop profile
        // returns even if a failed ASSERT leaves the test early.
        PhoneProfile() { Select({"zemlo", "--platform", "android"}); }
        ~PhoneProfile() { Select({"zemlo"}); }
        static void Select(std::vector<std::string> args) {
            // The arguments must be in place before the profile is selected, since the selection
            // reads them.
            Engine::Application::SetCommandLineArgs(std::move(args));
            Korvo::PlatformProfile::SelectFromCommandLine();
        }
    } phone;
    // Boots again after the profile change, so that the game under test starts on the phone
    // profile.
    BootWithTables();
    int vibrations = 0;
    const Engine::EventToken token = Engine::DeviceVibration::onVibrate.Add([&](float) { ++vibrations; });
    ReachGameSelection();
    StartSession("capitalcities");
    AnswerRight();
    AnswerWrong();
    // Running out of time vibrates as well, which makes three: one right answer, one wrong answer
    // and one timeout.
    TimeOut();
    EXPECT_EQ(vibrations, 3);
    // Switched off in mid-session to show that the setting is consulted at each answer. Two lives
    // are gone by now, so the last wrong answer below also ends the session.
    SaveGame()->isVibrationDisabled = true;
    AnswerRight();
    AnswerWrong();
    EXPECT_EQ(vibrations, 3);
    Engine::DeviceVibration::onVibrate.Remove(token);
}

TEST_F(InGameStateTest, TheDailyScoreAddsUpWithinADayAndStartsAfreshOnTheNext) {
    // A day of 86,400 seconds at 10,000,000 ticks per second.
    constexpr std::int64_t TicksPerDay = 864'000'000'000;
    struct Case {
        const char* when;
        // The offsets sit on both sides of midnight: 0 is the first tick of today and -1 the last
        // tick of yesterday. A rule of "less than 24 hours ago" would wrongly accept the second.
        std::int64_t lastWriteOffsetTicks; // from the start of today
        bool sameDay;
    };
    const std::int64_t now = Korvo::Players::CurrentLocalTime().ticks;
    // Taking off the remainder rounds down to midnight: a time of 3 days and 5 ticks becomes
    // exactly 3 days.
    const std::int64_t startOfToday = now - now % TicksPerDay;
    for (const Case& c : {Case{"today, just after midnight", 0, true}, Case{"yesterday, just before midnight", -1, false},
                          Case{"a week ago", -7 * TicksPerDay, false}}) {
        SCOPED_TRACE(c.when);
        ReachGameSelection();
        // A score already in the save game separates the outcomes: the result is 5000 plus the
        // total on the same day, and the total alone on another.
        SaveGame()->dailyScore = 5000;
        SaveGame()->dateOfLastDailyScoreWrite = {startOfToday + c.lastWriteOffsetTicks, Engine::Serialization::DateTimeKind::Local};
        StartSession("currency");
        while (IsCurrent<InGameState>()) {
            AnswerRight();
        }
        const std::int32_t total = InGame().GetCurrentScoreIncludingBonuses();
        const ZemloSaveGame stored = StoredSaveGame();
        EXPECT_EQ(stored.dailyScore, c.sameDay ? 5000 + total : total);
        // Dividing by the length of a day drops the time of day, since the write happens somewhat
        // later than the moment stored in now.
        EXPECT_EQ(stored.dateOfLastDailyScoreWrite.ticks / TicksPerDay, now / TicksPerDay);
        States().ChangeState<GameStates::TitleState>();
    }
}

// The second session is deliberately poor, so keeping the best score and adding to the lifetime
// score give different numbers and cannot be confused.
TEST_F(InGameStateTest, ASecondSessionAddsToTheStatisticsAndKeepsTheBestScore) {
    ReachGameSelection();
    StartSession("currency");
    while (IsCurrent<InGameState>()) {
        AnswerRight();
    }
    const std::int32_t first = InGame().GetCurrentScoreIncludingBonuses();
    EXPECT_EQ(States().GetState<GameStates::PostGameState>().previousHighScore, 0u);
    States().ChangeState<GameStates::GameSelectState>();
    StartSession("currency");
    // Already set while the second session is being played: the score to beat is taken before this
    // session's own points can change the saved high score.
    EXPECT_EQ(States().GetState<GameStates::PostGameState>().previousHighScore, static_cast<std::uint32_t>(first));
    AnswerWrong();
    AnswerWrong();
    AnswerWrong();
    ASSERT_TRUE(IsCurrent<GameStates::PostGameState>());
    const std::int32_t second = InGame().GetCurrentScoreIncludingBonuses();
    const GameModeSavedData stored = StoredStatistics("currency");
    EXPECT_EQ(stored.numOfGamesPlayed, 2u);
    EXPECT_EQ(stored.highScore, static_cast<std::uint32_t>(first));
    EXPECT_EQ(stored.lifetimeScore, static_cast<std::uint32_t>(first + second));
}



// A phase raised from inside another's notification makes the outer one stale for the
// subscribers still to hear it: UnloadingQuestion after the next LoadingQuestion, and after the
// GameOver that ends the session, which stays current once the phase has dropped to NotSet.
TEST_F(InGameStateTest, OnlyTheLatestPhaseIsCurrentForLateSubscribers) {
    ReachGameSelection();
    StartSession("capitalcities");
    WaitForQuestion();
    // Pairs each phase with whether it was still the current one at the moment this subscriber
    // heard it.
    std::vector<std::pair<QuizState, bool>> heard;
    InGame().onQuizStateChanged.Add([&heard](QuizState state) { heard.emplace_back(state, InGame().IsCurrentQuizState(state)); });
    AnswerWrong();
    // An earlier subscriber answers UnloadingQuestion by raising LoadingQuestion, and that inner
    // notification reaches this handler first. It therefore hears LoadingQuestion as current and
    // only then UnloadingQuestion, by now out of date.
    const std::vector<std::pair<QuizState, bool>> nextQuestion = {
        {QuizState::ShowingAnswer, true},   {QuizState::HidingQuestion, true},      {QuizState::LoadingQuestion, true},
        {QuizState::UnloadingQuestion, false}, {QuizState::ShowingQuestion, true}, {QuizState::WaitingForUserResponse, true},
    };
    EXPECT_EQ(heard, nextQuestion);
    heard.clear();
    // The second lost life only brings the session closer to its end; its phases repeat the
    // pattern above and are thrown away.
    AnswerWrong();
    heard.clear();
    AnswerWrong();
    ASSERT_TRUE(IsCurrent<GameStates::PostGameState>());
    // The same nesting with the third life gone: GameOver takes the place of LoadingQuestion, and
    // no further question follows.
    const std::vector<std::pair<QuizState, bool>> sessionEnd = {
        {QuizState::ShowingAnswer, true}, {QuizState::HidingQuestion, true}, {QuizState::GameOver, true}, {QuizState::UnloadingQuestion, false}};
    EXPECT_EQ(heard, sessionEnd);
    EXPECT_EQ(InGame().GetQuizState(), QuizState::NotSet);
    EXPECT_TRUE(InGame().IsCurrentQuizState(QuizState::GameOver));
}

} // namespace
