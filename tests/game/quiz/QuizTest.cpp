#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Exceptions.h"
#include "game/quiz/QuestionManager.h"
#include "game/quiz/Quiz.h"
#include "tests/game/quiz/QuizTestFixture.h"

namespace {

using testing::ElementsAre;

std::vector<RegionData> RegionRows(int count) {
    std::vector<RegionData> rows;
    for (int i = 0; i < count; ++i) {
        RegionData row;
        row.region = "Region_" + std::to_string(i);
        row.regionFlagPath = "Regions/" + std::to_string(i) + ".png";
        row.capitalCity = "CapitalCity_" + std::to_string(i);
        rows.push_back(row);
    }
    return rows;
}

// A mode over a region table of its own, with a countdown of the given length.
class FixtureMode : public GameMode {
public:
    FixtureMode(int timerSeconds, int rowCount) : timerSeconds(timerSeconds), rows(RegionRows(rowCount)) {}

    const GameModeGUID& GUID() const override {
        static const GameModeGUID guid = "fixture";
        return guid;
    }
    Korvo::Language::LocalisationKey Name() const override { return "GameMode_Fixture"; }
    Korvo::Language::LocalisationKey Description() const override { return "GameMode_Fixture_Desc"; }
    Korvo::Language::LocalisationKey Prompt() const override { return "GameMode_Fixture_Prompt"; }
    std::int32_t NumOfQuestionsInASession() const override { return 15; }
    std::int32_t maxTimerDuration() const override { return timerSeconds; }
    void Setup() override {
        ++setups;
        QuestionManager::SetupWithRegionsData(rows, RegionData::Column::Region, RegionData::Column::Flag,
                                              RegionData::Column::CapitalCity, NumOfQuestionsInASession(),
                                              Quiz::NumOfAnswersToGenerate);
    }

    int setups = 0;

private:
    int timerSeconds;
    std::vector<RegionData> rows;
};

class QuizTest : public QuizTestFixture {
protected:
    QuizTest() {
        tokens.push_back(Quiz::OnLifeLost.Add([this] { events.push_back("LifeLost"); }));
        tokens.push_back(Quiz::OnStreakIncreased.Add([this] { events.push_back("StreakIncreased"); }));
        tokens.push_back(Quiz::OnStreakLost.Add([this] { events.push_back("StreakLost"); }));
        tokens.push_back(Quiz::OnQuestionTimerElapsed.Add([this] { events.push_back("QuestionTimerElapsed"); }));
        scoreToken = Quiz::OnScoreIncreased.Add([this](std::int32_t points) {
            events.push_back("ScoreIncreased " + std::to_string(points));
            awarded.push_back(points);
        });
    }

    ~QuizTest() override {
        Quiz::OnLifeLost.Remove(tokens[0]);
        Quiz::OnStreakIncreased.Remove(tokens[1]);
        Quiz::OnStreakLost.Remove(tokens[2]);
        Quiz::OnQuestionTimerElapsed.Remove(tokens[3]);
        Quiz::OnScoreIncreased.Remove(scoreToken);
        Quiz::Cleanup();
    }

    FixtureMode& StartSession(int timerSeconds = 10, bool practice = false) {
        auto mode = std::make_unique<FixtureMode>(timerSeconds, 20);
        FixtureMode& ref = *mode;
        InGame().activeGameMode = std::move(mode);
        InGame().isPracticeModeEnabled = practice;
        Quiz::Setup();
        events.clear();
        return ref;
    }

    static std::int32_t Right() { return QuestionManager::GetCurrentQuestion().correctAnswerIndex; }
    static std::int32_t Wrong() { return (Right() + 1) % Quiz::NumOfAnswersToGenerate; }

    std::vector<Engine::EventToken> tokens;
    Engine::EventToken scoreToken;
    std::vector<std::string> events;
    std::vector<std::int32_t> awarded;
};

// The message of the general error `action` raises.
template <class F>
std::string ErrorOf(F&& action) {
    try {
        action();
    } catch (const Engine::Exception& error) {
        return error.what();
    }
    return "no error";
}

TEST_F(QuizTest, SetupSetsUpTheActiveModeAndStartsAFreshSession) {
    FixtureMode& first = StartSession(10);
    EXPECT_EQ(first.setups, 1);
    Quiz::ProcessUserAnswer(Right());
    Quiz::ProcessUserAnswer(Wrong());
    Quiz::ProcessUserAnswer(Right());
    Quiz::StartNextQuestion();
    Quiz::Tick(2.0f);
    Quiz::PauseTimer();
    ASSERT_EQ(Quiz::GetNumOfLivesRemaining(), 2);
    ASSERT_EQ(Quiz::GetHighestStreakAchieved(), 1);

    FixtureMode& second = StartSession(20);
    EXPECT_EQ(second.setups, 1);
    EXPECT_EQ(Quiz::GetNumOfLivesRemaining(), Quiz::DefaultNumberOfLives);
    EXPECT_EQ(Quiz::GetCurrentScore(), 0);
    EXPECT_EQ(Quiz::GetCurrentStreak(), 0);
    EXPECT_EQ(Quiz::GetHighestStreakAchieved(), 0);
    EXPECT_FALSE(Quiz::IsTimerPaused());
    EXPECT_EQ(Quiz::GetQuestionTimeRemaining(), 20.0f);
    EXPECT_EQ(Quiz::GetQuestionTimeRemaining01(), 1.0f);
    EXPECT_EQ(Quiz::GetCurrentQuestionCount(), 0);
}

TEST_F(QuizTest, SetupFailsWithoutAnActiveModeAndPassesTheModesErrorsOn) {
    InGame().activeGameMode.reset();
    EXPECT_THROW(Quiz::Setup(), Engine::InvalidOperationError);

    StartSession();
    Quiz::ProcessUserAnswer(Wrong());
    InGame().activeGameMode = std::make_unique<FixtureMode>(10, 3);
    try {
        Quiz::Setup();
        ADD_FAILURE() << "no error";
    } catch (const Engine::ArgumentError& error) {
        EXPECT_STREQ(error.what(), "Cannot generate more questions than data indexes provided (requested questions: "
                                   "15, available data length: 3)");
    }
    EXPECT_EQ(Quiz::GetNumOfLivesRemaining(), 2) << "the session was not restarted";
}

TEST_F(QuizTest, TheCountdownShrinksByThreePerCentPerQuestionUntilItReachesOneSecond) {
    StartSession(10);
    std::vector<float> durations = {Quiz::GetQuestionTimeRemaining()};
    for (int question = 1; question <= 120; ++question) {
        Quiz::Tick(0.5f);
        Quiz::StartNextQuestion();
        ASSERT_EQ(Quiz::GetQuestionTimeRemaining01(), 1.0f) << "each question starts with its whole countdown";
        durations.push_back(Quiz::GetQuestionTimeRemaining());
    }
    EXPECT_EQ(durations[0], 10.0f);
    EXPECT_NEAR(durations[24], 10.0 * std::pow(0.97, 24), 1e-4) << "the 25th question";
    EXPECT_NEAR(durations[24], 4.81f, 0.005f);
    int firstAtMostOneSecond = -1;
    for (std::size_t k = 1; k < durations.size(); ++k) {
        if (durations[k - 1] > 1.0f) {
            EXPECT_EQ(durations[k], durations[k - 1] * 0.97f) << "question " << k;
        } else {
            EXPECT_EQ(durations[k], durations[k - 1]) << "question " << k;
        }
        if (firstAtMostOneSecond < 0 && durations[k] <= 1.0f) {
            firstAtMostOneSecond = static_cast<int>(k);
        }
    }
    EXPECT_EQ(firstAtMostOneSecond, 76);
    EXPECT_LT(durations.back(), 1.0f) << "the last shrink is not raised back";
    EXPECT_GT(durations.back(), 0.97f);
    EXPECT_EQ(Quiz::GetCurrentQuestionCount(), 120);
}

TEST_F(QuizTest, ACountdownThatRunsOutCostsALifeButNotTheStreak) {
    StartSession(10);
    Quiz::ProcessUserAnswer(Right());
    Quiz::StartNextQuestion();
    events.clear();

    Quiz::Tick(4.0f);
    EXPECT_FLOAT_EQ(Quiz::GetQuestionTimeRemaining(), 9.7f - 4.0f);
    Quiz::PauseTimer();
    Quiz::Tick(50.0f);
    EXPECT_TRUE(Quiz::IsTimerPaused());
    EXPECT_FLOAT_EQ(Quiz::GetQuestionTimeRemaining(), 9.7f - 4.0f);
    Quiz::ResumeTimer();
    Quiz::Tick(50.0f);
    EXPECT_EQ(Quiz::GetQuestionTimeRemaining(), 0.0f) << "the elapsed time stops at the countdown's length";
    EXPECT_EQ(Quiz::GetQuestionTimeRemaining01(), 0.0f);
    Quiz::Tick(50.0f);
    EXPECT_THAT(events, ElementsAre("LifeLost", "QuestionTimerElapsed"));
    EXPECT_EQ(Quiz::GetNumOfLivesRemaining(), 2);
    EXPECT_EQ(Quiz::GetCurrentStreak(), 1);
    EXPECT_EQ(ErrorOf([] { Quiz::ProcessUserAnswer(Right()); }), "Cannot process user answer - no time remaining!");
}

TEST_F(QuizTest, ARightAnswerEarnsTheTimeLeftTimesTheStreakInSinglePrecision) {
    struct Case {
        int streak;    // right answers given before, each with the whole countdown left
        float elapsed; // of the 10-second countdown when the answer is given
        int points;
    };
    const std::vector<Case> cases = {
        {0, 0.0f, 100},
        {4, 0.0f, 500},
        {2, 3.75f, 187}, // 62.5 % left: floor(62.5 × 3)
        {0, 9.6f, 5},    // 4 % left earns the least
        {0, 9.99f, 5},
        // 1 - 0.3f / 10 is 0.97000003 in single precision, in double 0.96999999881.
        {0, 0.3f, 97},
        {1, 0.3f, 194},
        {0, 1.1f, 89},
        {2, 0.1f, 297},
    };
    for (const Case& test : cases) {
        StartSession(10);
        int expectedScore = 0;
        for (int i = 0; i < test.streak; ++i) {
            Quiz::ProcessUserAnswer(Right());
            expectedScore += Quiz::MaxScorePerQuestion * (i + 1);
        }
        if (test.elapsed > 0.0f) {
            Quiz::Tick(test.elapsed);
        }
        events.clear();
        awarded.clear();

        EXPECT_EQ(Quiz::ProcessUserAnswer(Right()), Right());

        EXPECT_THAT(awarded, ElementsAre(test.points)) << "streak " << test.streak << ", elapsed " << test.elapsed;
        EXPECT_THAT(events, ElementsAre("ScoreIncreased " + std::to_string(test.points), "StreakIncreased"));
        EXPECT_EQ(Quiz::GetCurrentScore(), expectedScore + test.points);
        EXPECT_EQ(Quiz::GetCurrentStreak(), test.streak + 1);
        EXPECT_EQ(Quiz::GetHighestStreakAchieved(), test.streak + 1);
        EXPECT_EQ(Quiz::GetNumOfLivesRemaining(), 3);
    }
}

TEST_F(QuizTest, AWrongAnswerEndsTheStreakAndCostsALife) {
    StartSession(10);
    EXPECT_EQ(Quiz::ProcessUserAnswer(Wrong()), Right());
    EXPECT_THAT(events, ElementsAre("LifeLost")) << "no streak to lose";

    Quiz::ProcessUserAnswer(Right());
    Quiz::ProcessUserAnswer(Right());
    events.clear();
    Quiz::ProcessUserAnswer(Wrong());
    EXPECT_THAT(events, ElementsAre("StreakLost", "LifeLost"));
    EXPECT_EQ(Quiz::GetCurrentStreak(), 0);
    EXPECT_EQ(Quiz::GetHighestStreakAchieved(), 2);
    EXPECT_EQ(Quiz::GetCurrentScore(), 300);
    EXPECT_EQ(Quiz::GetNumOfLivesRemaining(), 1);

    Quiz::ProcessUserAnswer(Wrong());
    EXPECT_EQ(Quiz::GetNumOfLivesRemaining(), 0);
    EXPECT_EQ(ErrorOf([] { Quiz::ProcessUserAnswer(Right()); }), "Cannot process user answer - no lives remaining!");
    EXPECT_EQ(ErrorOf([] { Quiz::LoseALife(); }), "Cannot lose a life - no lives left to lose!");
    EXPECT_EQ(Quiz::GetNumOfLivesRemaining(), 0);
}

TEST_F(QuizTest, PracticeModeTakesNoLivesAndStopsTheCountdown) {
    StartSession(10, true);
    EXPECT_FALSE(Quiz::AreLivesEnabled());
    EXPECT_FALSE(Quiz::IsTimerEnabled());

    Quiz::Tick(100.0f);
    EXPECT_EQ(Quiz::GetQuestionTimeRemaining01(), 1.0f);
    for (int i = 0; i < 5; ++i) {
        Quiz::ProcessUserAnswer(Wrong());
    }
    Quiz::LoseALife();
    EXPECT_EQ(Quiz::GetNumOfLivesRemaining(), 3);
    for (int i = 0; i < 3; ++i) {
        Quiz::StartNextQuestion();
        Quiz::Tick(5.0f);
        Quiz::ProcessUserAnswer(Right());
    }
    EXPECT_THAT(awarded, ElementsAre(100, 200, 300));
    EXPECT_THAT(events, testing::Not(testing::Contains("LifeLost")));
    EXPECT_THAT(events, testing::Not(testing::Contains("QuestionTimerElapsed")));

    InGame().isPracticeModeEnabled = false;
    EXPECT_TRUE(Quiz::AreLivesEnabled());
    EXPECT_TRUE(Quiz::IsTimerEnabled());
}

TEST_F(QuizTest, CleanupDropsTheQuestionsButKeepsTheSessionsResults) {
    StartSession(10);
    Quiz::ProcessUserAnswer(Right());
    Quiz::StartNextQuestion();
    Quiz::ProcessUserAnswer(Wrong());
    Quiz::Cleanup();
    EXPECT_TRUE(QuestionManager::GetCurrentQuestion().answers.empty());
    EXPECT_EQ(Quiz::GetCurrentScore(), 100);
    EXPECT_EQ(Quiz::GetHighestStreakAchieved(), 1);
    EXPECT_EQ(Quiz::GetNumOfLivesRemaining(), 2);
}

} // namespace
