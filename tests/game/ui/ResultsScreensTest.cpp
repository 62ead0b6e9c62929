// The results screens on the real content, after real sessions: the post-game count and its
// bonus reveal (order, timing, sounds), the daily target's fill and its bar-complete sound, and
// their goldens in English and Arabic.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/audio/NullAudioOutput.h"
#include "engine/core/Time.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/TextLabel.h"
#include "framework/audio/SFXSystem.h"
#include "framework/text/Formatting.h"
#include "framework/ui/Screen.h"
#include "framework/util/Easings.h"
#include "engine/core/RectTransform.h"
#include "framework/core/Systems.h"
#include "game/services/AccessibilitySystem.h"
#include "game/states/DailyScoreTargetState.h"
#include "game/states/GameSelectState.h"
#include "game/states/PostGameState.h"
#include "game/ui/DailyScoreTargetScreen.h"
#include "game/ui/DriftingMap.h"
#include "game/ui/PostGameScreen.h"
#include "tests/engine/render/GoldenImage.h"
#include "tests/game/states/PlayFixture.h"
#include "tests/support/HeadlessScreens.h"

namespace {

using namespace GameStates;
using Korvo::UI::VisibilityState;
using Zemlo::UI::DailyScoreTargetScreen;
using Zemlo::UI::PostGameScreen;
using DisplayState = PostGameScreen::DisplayState;

class ResultsScreensTest : public PlayFixture {
protected:
    ResultsScreensTest() { Engine::AudioOutput::SetCurrent(&audio); }
    ~ResultsScreensTest() override { Engine::AudioOutput::SetCurrent(nullptr); }

    // A finished session of the currency mode (15 questions): right answers first, then wrong
    // ones until it ends; the sound effects on.
    void PlayCurrencySession(int rightAnswers) {
        Get<Korvo::Audio::SFXSystem>().SetMasterVolume(1.0f);
        StartSession("currency");
        for (int i = 0; i < rightAnswers && IsCurrent<InGameState>(); ++i) {
            AnswerRight();
        }
        while (IsCurrent<InGameState>()) {
            AnswerWrong();
        }
        ASSERT_TRUE(IsCurrent<PostGameState>());
    }

    template <class ScreenType>
    ScreenType& WaitUntilVisible() {
        StepUntil([] {
            ScreenType* screen = HeadlessScreens::Find<ScreenType>();
            return screen != nullptr && screen->GetVisibilityState() == VisibilityState::Visible;
        }, 600);
        return *HeadlessScreens::Find<ScreenType>();
    }

    // The file names of the clips started since the record was last cleared that begin with `prefix`.
    std::vector<std::string> Sounds(const std::string& prefix) const {
        std::vector<std::string> names;
        for (const auto& started : audio.Record()) {
            const std::string name = started.clip.substr(started.clip.rfind('/') + 1);
            if (name.rfind(prefix, 0) == 0) {
                names.push_back(name);
            }
        }
        return names;
    }

    Engine::NullAudioOutput audio;
};

// One reveal step as the screen entered it.
struct RevealStep {
    DisplayState state;
    float time;          // game time
    std::int32_t target; // the target set on entering it
    std::int32_t shownBefore; // the count shown on the frame before
    std::vector<bool> rowsVisible;
};

std::vector<bool> RowsVisible(const PostGameScreen& screen) {
    return {screen.fastAnswersBonusContainer->IsVisible(), screen.fiveInARowBonusContainer->IsVisible(),
            screen.completionBonusContainer->IsVisible(), screen.noLivesLostBonusContainer->IsVisible()};
}

// Every bonus earned: the rows come in order, each after the count has reached the previous
// target, at least 1.25 s after the previous step and after a further 0.5 s of rest; the target
// grows by each bonus and ends on the final score; Continue is refused until the end.
TEST_F(ResultsScreensTest, TheBonusRowsAreRevealedInOrderOnceTheCountHasCaughtUpAndRested) {
    ReachGameSelection();
    PlayCurrencySession(15);
    const InGameState& inGame = InGame();
    ASSERT_GT(inGame.FastAnswersBonusPointsToAward(), 0);
    ASSERT_GT(inGame.FiveInARowBonusPointsToAward(), 0);
    ASSERT_TRUE(inGame.didCompleteAllQuestions);
    ASSERT_GT(inGame.NoLivesLostBonusPointsToAward(), 0);
    audio.ClearRecord();
    PostGameScreen& screen = WaitUntilVisible<PostGameScreen>();

    std::vector<RevealStep> steps;
    DisplayState last = screen.GetDisplayState();
    std::int32_t shown = static_cast<std::int32_t>(std::ceil(screen.CurrentScore()));
    float lastCount = screen.CurrentScore();
    bool refusedEarly = false;
    StepUntil([&] {
        if (screen.GetDisplayState() != last) {
            last = screen.GetDisplayState();
            steps.push_back({last, Engine::Time::GameTime(), screen.TargetScore(), shown, RowsVisible(screen)});
        }
        EXPECT_GE(screen.CurrentScore(), lastCount) << "the count never goes down";
        EXPECT_LE(screen.CurrentScore(), static_cast<float>(screen.TargetScore())) << "nor passes its target";
        lastCount = screen.CurrentScore();
        shown = static_cast<std::int32_t>(std::ceil(screen.CurrentScore()));
        if (last == DisplayState::NoLivesLostBonus && !refusedEarly) {
            screen.ContinueButtonPressed();
            refusedEarly = IsCurrent<PostGameState>();
        }
        return last == DisplayState::Finished;
    }, 60 * 30);
    EXPECT_TRUE(refusedEarly);

    const std::int32_t quiz = inGame.GetCurrentScoreExcludingBonuses();
    const std::int32_t fast = inGame.FastAnswersBonusPointsToAward();
    const std::int32_t five = inGame.FiveInARowBonusPointsToAward();
    const std::vector<RevealStep> expected = {
        {DisplayState::FastAnswersBonus, 0, quiz + fast, quiz, {true, false, false, false}},
        {DisplayState::FiveInARowBonus, 0, quiz + fast + five, quiz + fast, {true, true, false, false}},
        {DisplayState::CompletionBonus, 0, quiz + fast + five + 1500, quiz + fast + five, {true, true, true, false}},
        {DisplayState::NoLivesLostBonus, 0, inGame.GetCurrentScoreIncludingBonuses(), quiz + fast + five + 1500, {true, true, true, true}},
        {DisplayState::Finished, 0, inGame.GetCurrentScoreIncludingBonuses(), inGame.GetCurrentScoreIncludingBonuses(), {true, true, true, true}},
    };
    ASSERT_EQ(steps.size(), expected.size());
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(steps[i].state, expected[i].state);
        EXPECT_EQ(steps[i].target, expected[i].target);
        EXPECT_EQ(steps[i].shownBefore, expected[i].shownBefore) << "a step waits for the count";
        EXPECT_EQ(steps[i].rowsVisible, expected[i].rowsVisible);
        if (i > 0) {
            EXPECT_GE(steps[i].time - steps[i - 1].time, PostGameScreen::MinStepDuration + PostGameScreen::SettleTime - 1e-3f);
        }
    }
    // The count took its time over each bonus: the five-in-a-row step waited for it to climb 300.
    EXPECT_GT(steps[2].time - steps[1].time, PostGameScreen::MinStepDuration + PostGameScreen::SettleTime + 0.25f);
    EXPECT_EQ(Sounds("BonusGained").size(), 4u);
    EXPECT_TRUE(Sounds("BonusMissed").empty());
    EXPECT_EQ(Sounds("PostGameIntro").size(), 1u);
    EXPECT_FALSE(Sounds("ScoreTick").empty());
    EXPECT_TRUE(screen.buttonContainer->GetBool("isVisible"));

    Step(30);
    screen.ContinueButtonPressed();
    EXPECT_TRUE(IsCurrent<DailyScoreTargetState>());
}

// The count eases out towards its target at twice the frame time, shows the number grouped in
// the culture after the label's icon, and carries the high score along once it passes the old one.
TEST_F(ResultsScreensTest, TheCountEasesOutAndTheHighScoreRisesWithItPastTheOldOne) {
    ReachGameSelection();
    PlayCurrencySession(15);
    const std::int32_t quiz = InGame().GetCurrentScoreExcludingBonuses();
    ASSERT_GT(quiz, 4000);
    const std::int32_t old = quiz / 2;
    States().GetState<PostGameState>().previousHighScore = static_cast<std::uint32_t>(old);
    PostGameScreen& screen = WaitUntilVisible<PostGameScreen>();
    // The first frames of the count, from 0.
    float previous = screen.CurrentScore();
    for (int frame = 0; frame < 3; ++frame) {
        Step();
        const float expected = Korvo::Easings::Interpolate(previous, static_cast<float>(quiz), 2 * FrameTime,
                                                           Korvo::Easings::Functions::SineEaseOut);
        EXPECT_NEAR(screen.CurrentScore(), expected, 0.01f);
        previous = screen.CurrentScore();
    }
    EXPECT_LT(screen.CurrentScore(), quiz * 0.3f) << "the count takes its time";
    bool sawOldHighScore = false;
    bool sawRisingHighScore = false;
    StepUntil([&] {
        const std::int32_t shown = static_cast<std::int32_t>(std::ceil(screen.CurrentScore()));
        const std::string& score = screen.currentScoreLabel->Label()->Text();
        const std::string number = "\u00A0" + Korvo::Text::Formatting::FormatNumber(shown);
        EXPECT_EQ(score.substr(score.size() - std::min(score.size(), number.size())), number);
        EXPECT_NE(score.find("<sprite="), std::string::npos) << score;
        const std::string& high = screen.highScoreLabel->Label()->Text();
        if (shown < old) {
            sawOldHighScore |= high == "High score: " + Korvo::Text::Formatting::FormatNumber(old);
        } else if (shown > old && shown < quiz) {
            sawRisingHighScore |= high == "High score: " + Korvo::Text::Formatting::FormatNumber(shown);
        }
        return screen.GetDisplayState() != DisplayState::InitialCountUp;
    }, 60 * 10);
    EXPECT_TRUE(sawOldHighScore);
    EXPECT_TRUE(sawRisingHighScore);
}

// With reduced motion a scoring session's confetti is one small burst instead of the falling
// shower that keeps coming.
TEST_F(ResultsScreensTest, WithReducedMotionTheConfettiIsOneSmallBurst) {
    ReachGameSelection();
    for (const bool reduced : {false, true}) {
        SCOPED_TRACE(reduced);
        Korvo::Systems::Get<AccessibilitySystem>()->SetMotionReduced(reduced);
        PlayCurrencySession(6);
        PostGameScreen& screen = WaitUntilVisible<PostGameScreen>();
        const Engine::ParticleSystem& confetti = *screen.bgParticles;
        if (reduced) {
            EXPECT_FALSE(confetti.IsPlaying());
            EXPECT_GT(confetti.ParticleCount(), 0);
            EXPECT_LE(confetti.ParticleCount(), PostGameScreen::ReducedConfettiCount);
        } else {
            EXPECT_TRUE(confetti.IsPlaying());
            EXPECT_GT(confetti.ParticleCount(), 4 * PostGameScreen::ReducedConfettiCount);
        }
        StepUntil([&] { return screen.GetDisplayState() == DisplayState::Finished; }, 60 * 30);
        Step(30);
        screen.ContinueButtonPressed();
        States().ChangeState<GameSelectState>();
    }
}

// Sessions that earn some bonuses or none: the rows' sounds in order, the headline's list, the
// intro sound and the confetti only for a session that scored.
TEST_F(ResultsScreensTest, EachRowSoundsGainedOrMissedAndOnlyAScoringSessionCelebrates) {
    struct Case {
        int rightAnswers;
        std::vector<std::string> rowSounds;
        bool scored;
    };
    const std::vector<Case> cases = {
        {0, {"BonusMissed", "BonusMissed", "BonusMissed", "BonusMissed"}, false},
        {6, {"BonusGained", "BonusGained", "BonusMissed", "BonusMissed"}, true},
    };
    ReachGameSelection();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rightAnswers);
        PlayCurrencySession(c.rightAnswers);
        audio.ClearRecord();
        PostGameScreen& screen = WaitUntilVisible<PostGameScreen>();
        const std::string headline = screen.wellDoneLabel->settings.localisationKey;
        const auto& keys = c.scored ? screen.didScoreTitleKeys : screen.didntScoreTitleKeys;
        EXPECT_NE(std::find(keys.begin(), keys.end(), headline), keys.end()) << headline;
        EXPECT_EQ(screen.bgParticles->IsPlaying(), c.scored);
        StepUntil([&] { return screen.GetDisplayState() == DisplayState::Finished; }, 60 * 30);
        std::vector<std::string> rows;
        for (const std::string& clip : Sounds("Bonus")) {
            rows.push_back(clip.substr(0, std::string("BonusGained").size()));
        }
        EXPECT_EQ(rows, c.rowSounds);
        EXPECT_EQ(Sounds("PostGameIntro").size(), c.scored ? 1u : 0u);
        Step(30);
        screen.ContinueButtonPressed();
        EXPECT_EQ(IsCurrent<DailyScoreTargetState>(), c.scored);
        States().ChangeState<GameSelectState>();
    }
}

TEST(DailyScoreTargetFillTest, TheFillLastsSixSecondsForTheTopTargetAndNeverLessThanTwo) {
    const std::pair<std::int32_t, float> cases[] = {{0, 2.0f}, {8000, 2.0f}, {20000, 3.0f}, {40000, 6.0f}, {60000, 9.0f}};
    for (const auto& [score, seconds] : cases) {
        EXPECT_FLOAT_EQ(DailyScoreTargetScreen::FillDuration(score), seconds) << score;
    }
}

// The bars after one game, from the day's total before it: they stay put for a second, then fill
// over the fill duration with a sine ease-out; only the targets this game passes change the
// headline and play the bar-complete sound (those passed earlier in the day stay quiet).
TEST_F(ResultsScreensTest, TheBarsFillFromTheDayBeforeAndOnlyTargetsPassedNowSound) {
    ReachGameSelection();
    PlayCurrencySession(6);
    const std::int32_t game = InGame().GetCurrentScoreIncludingBonuses();
    ASSERT_GT(game, 500);
    ASSERT_LT(game, 6000);
    struct Case {
        const char* name;
        std::int32_t before;
        std::size_t barSounds;
        std::int32_t firstTitle;
        std::int32_t lastTitle;
        const char* nextTarget;
    };
    const Case cases[] = {
        {"below the first target", 0, 0, 0, 0, "Next target: 8,000"},
        {"through the first target", 8000 - game / 2, 1, 0, 1, "Next target: 15,000"},
        {"first passed earlier", 9000, 0, 1, 1, "Next target: 15,000"},
        {"through the second, the first passed earlier", 15000 - game / 2, 1, 1, 2, "Next target: 40,000"},
        {"every target passed earlier", 41000, 0, 2, 2, "Next target: 40,000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SaveGame()->dailyScore = c.before + game;
        States().ChangeState<DailyScoreTargetState>();
        audio.ClearRecord();
        DailyScoreTargetScreen& screen = WaitUntilVisible<DailyScoreTargetScreen>();
        EXPECT_EQ(screen.TitleIndex(), c.firstTitle);
        const float duration = DailyScoreTargetScreen::FillDuration(game);
        const auto before = static_cast<float>(c.before);
        StepUntil([&] { return States().TimeSinceLastStateChange() >= DailyScoreTargetScreen::FillDelay - FrameTime; });
        EXPECT_FLOAT_EQ(screen.CurrentScore(), before) << "nothing moves for the first second";
        for (std::size_t bar = 0; bar < 3; ++bar) {
            EXPECT_FLOAT_EQ(screen.BarFill(bar), DailyScoreTargetState::TargetFill(bar, before)) << bar;
        }
        // Just after the fill starts a bar's share is a sliver: it still shows as a round cap.
        StepUntil([&] { return States().TimeSinceLastStateChange() >= DailyScoreTargetScreen::FillDelay + 2 * FrameTime; });
        for (std::size_t bar = 0; bar < 3; ++bar) {
            if (screen.BarFill(bar) > 0.0f) {
                auto* fill = static_cast<Engine::RectTransform*>(screen.GetTransform().Find("Bar" + std::to_string(bar) + "/Fill"));
                ASSERT_NE(fill, nullptr);
                const auto corners = fill->GetWorldCorners();
                EXPECT_GE(corners[2].x - corners[1].x, corners[1].y - corners[0].y - 1e-3f) << bar;
            }
        }
        StepUntil([&] { return States().TimeSinceLastStateChange() >= DailyScoreTargetScreen::FillDelay + duration / 2; });
        const float t = (States().TimeSinceLastStateChange() - DailyScoreTargetScreen::FillDelay) / duration;
        EXPECT_NEAR(screen.CurrentScore(), before + static_cast<float>(game) * std::sin(t * 3.14159265f / 2), 1.0f);
        StepUntil([&] { return States().TimeSinceLastStateChange() >= DailyScoreTargetScreen::FillDelay + duration + FrameTime; });
        EXPECT_FLOAT_EQ(screen.CurrentScore(), static_cast<float>(c.before + game));
        for (std::size_t bar = 0; bar < 3; ++bar) {
            EXPECT_FLOAT_EQ(screen.BarFill(bar), DailyScoreTargetState::TargetFill(bar, static_cast<float>(c.before + game))) << bar;
        }
        EXPECT_EQ(Sounds("DailyBarComplete").size(), c.barSounds);
        EXPECT_EQ(screen.TitleIndex(), c.lastTitle);
        EXPECT_EQ(screen.titleLabel->settings.localisationKey, screen.titleLocKeys[static_cast<std::size_t>(c.lastTitle)]);
        EXPECT_EQ(screen.targetScoreLabel->Label()->Text(), c.nextTarget);
        EXPECT_EQ(screen.accumulatedScoreLabel->Label()->Text().find("+" + Korvo::Text::Formatting::FormatNumber(game)) != std::string::npos, true);
        States().ChangeState<PostGameState>();
        Step(30);
    }
}

// The post-game screen mid-reveal (the completion row just in, the count climbing) and the
// daily target halfway through its fill, in a left-to-right and a right-to-left language.
class ResultsGoldenTest : public ResultsScreensTest, public ::testing::WithParamInterface<Korvo::Language::Language> {
protected:
    ~ResultsGoldenTest() override { Korvo::Language::Localisation::GetOverridenCurrentSystemLanguage = nullptr; }

    void ExpectFrameMatches(const std::string& name) {
        // The backdrops' maps drift with time, which the sessions before spend unevenly while
        // their pictures decode: they are held at their start for the picture.
        int maps = 0;
        for (Korvo::UI::Screen* screen : Korvo::UI::Screen::GetAllScreens()) {
            if (Engine::Transform* map = screen->GetTransform().Find("Backdrop/Map")) {
                map->GetGameObject().GetComponent<Zemlo::UI::DriftingMap>()->period = 0;
                auto& mapRect = static_cast<Engine::RectTransform&>(*map);
                mapRect.SetAnchoredPosition({0, mapRect.AnchoredPosition().y});
                ++maps;
            }
        }
        ASSERT_GT(maps, 0);
        frames->RequestCapture();
        Step();
        const std::optional<Engine::RgbaImage> drawn = frames->TakeCapture();
        ASSERT_TRUE(drawn.has_value());
        RenderTests::ExpectMatchesGolden(*drawn, name + (GetParam() == Korvo::Language::Language::Arabic ? "_ar" : "_en"));
    }

    // Drawing starts with the results: the session before is played undrawn, which is quicker.
    void StartDrawing() { frames = std::make_unique<Engine::FrameRenderer>(*renderer); }

    std::unique_ptr<Engine::SdlRenderer> renderer = Engine::SdlRenderer::Offscreen({640, 360});
    std::unique_ptr<Engine::FrameRenderer> frames;
};

TEST_P(ResultsGoldenTest, ThePostGameRevealAndTheDailyFill) {
    Korvo::Language::Localisation::GetOverridenCurrentSystemLanguage = [language = GetParam()] { return language; };
    ReachGameSelection();
    PlayCurrencySession(8);
    StartDrawing();
    PostGameScreen& postGame = WaitUntilVisible<PostGameScreen>();
    StepUntil([&] { return postGame.GetDisplayState() == DisplayState::CompletionBonus; }, 60 * 30);
    Step(20);
    ExpectFrameMatches("PostGameScreen_MidReveal");

    const std::int32_t game = InGame().GetCurrentScoreIncludingBonuses();
    SaveGame()->dailyScore = 6000 + game;
    States().ChangeState<DailyScoreTargetState>();
    WaitUntilVisible<DailyScoreTargetScreen>();
    const float half = DailyScoreTargetScreen::FillDelay + DailyScoreTargetScreen::FillDuration(game) / 2;
    StepUntil([&] { return States().TimeSinceLastStateChange() >= half; });
    ExpectFrameMatches("DailyScoreTargetScreen_HalfFilled");
}

INSTANTIATE_TEST_SUITE_P(Languages, ResultsGoldenTest,
                         ::testing::Values(Korvo::Language::Language::EnglishGB, Korvo::Language::Language::Arabic),
                         [](const ::testing::TestParamInfo<Korvo::Language::Language>& info) {
                             return std::string(info.param == Korvo::Language::Language::Arabic ? "Arabic" : "English");
                         });

} // namespace
