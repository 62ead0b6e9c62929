// The in-play screens on the game's real start-up path: the shipped content, a fresh store, the
// frame renderer (over the null renderer for hit tests, offscreen SDL for golden images) and the
// headless input driver. A session starts from the pre-game screen's Play, tapped.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <typeinfo>
#include <memory>
#include <string>
#include <vector>


#include "engine/audio/NullAudioOutput.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/core/Vector2Int.h"
#include "engine/input/HeadlessInput.h"
#include "engine/render/Camera.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/PngFile.h"
#include "engine/render/TextLabel.h"
#include "engine/ui/Animator.h"
#include "framework/audio/SFXSystem.h"
#include "framework/core/GameStateSystem.h"
#include "framework/core/Systems.h"
#include "framework/language/Localisation.h"
#include "framework/text/Formatting.h"
#include "framework/ui/Screen.h"
#include "game/quiz/QuestionManager.h"
#include "game/quiz/Quiz.h"
#include "game/services/PrimarySaveGame.h"
#include "game/services/ZemloSaveGame.h"
#include "game/states/DailyScoreTargetState.h"
#include "game/states/GameSelectState.h"
#include "game/states/ProfileState.h"
#include "game/states/InGameState.h"
#include "game/states/LoadingToBackendState.h"
#include "game/states/PauseState.h"
#include "game/states/PostGameState.h"
#include "game/states/PreGameState.h"
#include "game/states/TitleState.h"
#include "game/globe/GlobeCameraMovement.h"
#include "game/ui/GlobePlayLayout.h"
#include "game/ui/GridLayoutGroupAutoSizer.h"
#include "game/ui/InGameScreen_Backgrounds.h"
#include "game/ui/InGameScreen_Buttons.h"
#include "game/ui/InGameScreen_Footer.h"
#include "game/ui/InGameScreen_Footer_Practice.h"
#include "game/ui/InGameScreen_Prompt.h"
#include "game/ui/PauseScreen.h"
#include "game/ui/ProfileScreen.h"
#include "game/ui/ScoreChart.h"
#include "game/services/GameHistory.h"
#include "game/ui/PreGameScreen.h"
#include "game/services/AccessibilitySystem.h"
#include "tests/engine/render/GoldenImage.h"
#include "tests/support/RealGame.h"

namespace {

using GameStates::InGameState;
using Korvo::Systems;
using Korvo::UI::VisibilityState;
using Zemlo::UI::InGameScreen_Buttons;
using Zemlo::UI::InGameScreen_Footer;

constexpr float FrameTime = 1.0f / 60.0f;

// The game booted on a fresh store at the title, with the questions' and the engine's random
// sources seeded so that sessions repeat.
class InGameScreensTest : public ::testing::Test {
protected:
    // Boots on a null renderer of `size`, or an offscreen SDL one.
    void Boot(Engine::Vector2Int size, bool drawn = false) {
        game = std::make_unique<RealGame>(RealGame::Display{size, drawn}, "zemlo-ingame");
        input = &game->Input();
        states = &RealGame::States();
        frames = &game->Screens().Frames();
        game->SkipFirstStartQuestions();
    }

    void Step(int count = 1) { game->Step(count); }
    void StepSeconds(float seconds) { Step(static_cast<int>(std::lround(seconds / FrameTime))); }
    void StepUntil(const std::function<bool()>& done, int limit = 2000) {
        ASSERT_TRUE(game->StepUntil(done, limit)) << "the game never got there; the state is " << typeid(*states->CurrentGameState()).name()
                                                  << ", the phase " << static_cast<int>(Phase());
    }

    InGameState& InGame() { return states->GetState<InGameState>(); }
    QuizState Phase() { return InGame().GetQuizState(); }
    bool InPlay() { return states->CurrentGameState() == &InGame(); }

    void Tap(Engine::Vector2 position) { game->Screens().TapAt(position); }

    // From the title to the first question waiting, the pre-game screen's Play tapped.
    void StartSession(const char* guid, bool practice, std::uint32_t seed = 7) {
        states->GetState<GameStates::TitleState>().ProceedToNextState();
        StepUntil([&] { return states->CurrentGameState() == &states->GetState<GameStates::GameSelectState>(); });
        states->GetState<GameStates::GameSelectState>().ProceedToNextState(guid);
        StepUntil([&] { return states->CurrentGameState() == &states->GetState<GameStates::PreGameState>(); });
        auto& preGameToggle = *HeadlessScreens::Find<Zemlo::UI::PreGameScreen>()->practiceToggle;
        preGameToggle.SetIsOn(practice);
        QuestionManager::SeedRandomGenerator(seed);
        Engine::Random::InitState(seed);
        Engine::Transform* play = nullptr;
        StepUntil([&] {
            auto* screen = HeadlessScreens::Find<Zemlo::UI::PreGameScreen>();
            play = screen != nullptr && screen->GetVisibilityState() == VisibilityState::Visible ? &screen->playButton->GetTransform() : nullptr;
            return play != nullptr;
        });
        Step();
        Tap(HeadlessScreens::MiddleOf(*play));
        WaitForQuestion();
    }

    void WaitForQuestion() {
        StepUntil([&] { return InPlay() && Phase() == QuizState::WaitingForUserResponse; });
        Step();
    }
    InGameScreen_Buttons& Buttons() { return *HeadlessScreens::Find<InGameScreen_Buttons>(); }
    InGameScreen_Footer& Footer() { return *HeadlessScreens::Find<InGameScreen_Footer>(); }
    Korvo::UI::KorvoButton& AnswerButton(int index) { return *Buttons().answerButtons[index].button; }
    int RightIndex() { return QuestionManager::GetCurrentQuestion().correctAnswerIndex; }
    int WrongIndex() { return (RightIndex() + 1) % 4; }

    std::unique_ptr<RealGame> game;
    Engine::HeadlessInput* input = nullptr;
    Engine::FrameRenderer* frames = nullptr;
    Korvo::GameStateSystem* states = nullptr;
};

// A tap on an answer, the keys 1 to 4 and a controller's face buttons (west, south, north, east
// for the four positions) each answer with their position; a press while the answer shows does
// nothing more.
TEST_F(InGameScreensTest, TapsKeysAndControllerFaceButtonsAnswer) {
    Boot({1280, 720});
    StartSession("flags", true);
    const Engine::InputDevicePtr keyboard = input->AddKeyboard();
    const Engine::InputDevicePtr pad = input->AddGamepad(Engine::ControllerFamily::XInput);
    Step(2);
    struct Case {
        const char* how;
        int expected;
    };
    const Case cases[] = {{"tap", 1}, {"key", 2}, {"pad", 0}, {"key", 3}, {"pad", 3}, {"tap", 2}, {"pad", 2}, {"key", 0}, {"pad", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.how) + " " + std::to_string(c.expected));
        WaitForQuestion();
        ASSERT_EQ(Buttons().GetVisibilityState(), VisibilityState::Visible);
        const std::string how = c.how;
        if (how == "tap") {
            Tap(HeadlessScreens::MiddleOf(AnswerButton(c.expected).GetTransform()));
        } else if (how == "key") {
            input->Click(keyboard, std::to_string(c.expected + 1));
            Step(2);
        } else {
            const char* faces[] = {"buttonWest", "buttonSouth", "buttonNorth", "buttonEast"};
            input->Click(pad, faces[c.expected]);
            Step(2);
        }
        ASSERT_EQ(Phase(), QuizState::ShowingAnswer);
        EXPECT_EQ(InGame().lastSelectedIndex, c.expected);
        // Another answer now is ignored.
        input->Click(keyboard, std::to_string((c.expected + 1) % 4 + 1));
        Step(2);
        EXPECT_EQ(InGame().lastSelectedIndex, c.expected);
    }
}

// While a question waits each answer shows the key that picks it for the device in use: none
// after a tap on a touchscreen, the digits 1 to 4 on grey key caps once a key is pressed, the
// face button's glyph (west, south, north, east) without a cap once a controller is used.
TEST_F(InGameScreensTest, EachAnswerShowsTheKeyThatPicksItOnTheDeviceInUse) {
    Boot({1280, 720});
    StartSession("flags", true);
    auto hint = [&](int i) -> Korvo::UI::LabelHelper& { return *Buttons().answerButtons[i].keyHint; };
    auto capShown = [&](int i) { return Buttons().answerButtons[i].keyCap->IsActiveAndEnabled(); };
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(hint(i).GetGameObject().ActiveInHierarchy()) << i;
    }
    const Engine::InputDevicePtr keyboard = input->AddKeyboard();
    input->Click(keyboard, "9");
    Step(2);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(hint(i).GetGameObject().ActiveInHierarchy());
        EXPECT_TRUE(capShown(i));
        EXPECT_EQ(hint(i).Label()->Text(), std::to_string(i + 1));
    }
    const Engine::InputDevicePtr pad = input->AddGamepad(Engine::ControllerFamily::XInput);
    input->Click(pad, "leftShoulder");
    Step(2);
    const char* glyphs[] = {"Xbox_X", "Xbox_A", "Xbox_Y", "Xbox_B"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(hint(i).GetGameObject().ActiveInHierarchy());
        EXPECT_FALSE(capShown(i));
        EXPECT_EQ(hint(i).Label()->Text(), std::string("<sprite name=") + glyphs[i] + ">");
    }
    // While the answer shows no key picks anything, and none is shown.
    input->Click(pad, "buttonSouth");
    Step(2);
    ASSERT_EQ(Phase(), QuizState::ShowingAnswer);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(hint(i).GetGameObject().ActiveInHierarchy()) << i;
    }
}

// The animators of the in-play screens find every object and property their clips move, so
// that nothing is logged, and they do move them: the prompt's glow takes the wrong answer's red,
// the answers left out fade away and the points pop-up fades in.
TEST_F(InGameScreensTest, TheInPlayAnimatorsMoveWhatTheirClipsName) {
    std::vector<std::string> warnings;
    const Engine::Log::Sink previous = Engine::Log::SetSink([&](Engine::Log::Level level, std::string_view line) {
        if (level != Engine::Log::Level::Info) {
            warnings.emplace_back(line);
        }
    });
    Boot({1280, 720});
    StartSession("flags", false);
    const int wrong = WrongIndex();
    const int right = RightIndex();
    Tap(HeadlessScreens::MiddleOf(AnswerButton(wrong).GetTransform()));
    StepSeconds(0.5f);
    auto& prompt = *HeadlessScreens::Find<Zemlo::UI::InGameScreen_Prompt>();
    const Engine::Color glow = prompt.GetTransform().Find("Stage/Tint")->GetGameObject().GetComponent<Engine::Image>()->GetColor();
    EXPECT_GT(glow.a, 0.1f);
    EXPECT_GT(glow.r, glow.g);

    for (int i = 0; i < 4; ++i) {
        const float alpha = Buttons().answerButtons[i].button->GetGameObject().GetComponent<Engine::CanvasGroup>()->Alpha();
        EXPECT_NEAR(alpha, i == wrong || i == right ? 1.0f : 0.0f, 0.01f) << i;
    }
    WaitForQuestion();
    Tap(HeadlessScreens::MiddleOf(AnswerButton(RightIndex()).GetTransform()));
    StepSeconds(0.5f);
    EXPECT_NEAR(Buttons().pointsPopup->GetGameObject().GetComponent<Engine::CanvasGroup>()->Alpha(), 1.0f, 0.01f);
    Engine::Log::SetSink(previous);
    for (const std::string& line : warnings) {
        ADD_FAILURE() << line;
    }
}

// Escape and the pause button open the pause menu while a question waits.
TEST_F(InGameScreensTest, EscapeAndThePauseButtonPause) {
    Boot({1280, 720});
    StartSession("capitalcities", false);
    const Engine::InputDevicePtr keyboard = input->AddKeyboard();
    Step(2);
    input->Click(keyboard, "escape");
    Step(2);
    EXPECT_EQ(states->CurrentGameState(), &states->GetState<GameStates::PauseState>());
    states->GetState<GameStates::PauseState>().ResumeQuiz();
    StepUntil([&] { return InPlay() && Footer().GetVisibilityState() == VisibilityState::Visible; });
    Step();
    Tap(HeadlessScreens::MiddleOf(Footer().pauseButton->GetTransform()));
    EXPECT_EQ(states->CurrentGameState(), &states->GetState<GameStates::PauseState>());
}

// The bar's colour by the share of the countdown left: the warning amber at and below 0.35,
// its brightness pulsing with the engine clock; the accent above 0.85; white between.
TEST_F(InGameScreensTest, TheCountdownColourWarnsAtAndBelowTheLowMark) {
    struct Case {
        float remaining;
        float time;
        Engine::Color expected;
    };
    const float pulse = 0.85f + 0.15f * std::sin(8 * 0.3f);
    const Engine::Color accent{0x4F / 255.0f, 0xC3 / 255.0f, 0xF7 / 255.0f, 1};
    const Engine::Color white{1, 1, 1, 1};
    auto warning = [](float brightness) { return Engine::Color{brightness, brightness * 0xB0 / 255.0f, brightness * 0x20 / 255.0f, 1}; };
    const Case cases[] = {
        {1.0f, 0, accent},  {0.86f, 0, accent},           {0.85f, 0, white},         {0.36f, 0.3f, white},
        {0.35f, 0.3f, warning(pulse)}, {0.1f, 0, warning(0.85f)}, {0.0f, 0.3f, warning(pulse)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.remaining);
        const Engine::Color colour = InGameScreen_Buttons::CountdownColour(c.remaining, c.time);
        EXPECT_NEAR(colour.r, c.expected.r, 1e-5f);
        EXPECT_NEAR(colour.g, c.expected.g, 1e-5f);
        EXPECT_NEAR(colour.b, c.expected.b, 1e-5f);
        EXPECT_NEAR(colour.a, c.expected.a, 1e-5f);
    }
}

// In play the bar starts full in the accent colour, follows the countdown and turns to the
// warning amber once it is low.
TEST_F(InGameScreensTest, TheCountdownBarFollowsTheTimerAndWarnsWhenLow) {
    Boot({1280, 720});
    StartSession("capitalcities", false);
    Engine::Image& fill = *Buttons().countdownFill;
    EXPECT_TRUE(Buttons().countdownAnimator->GetGameObject().ActiveInHierarchy());
    EXPECT_GT(fill.GetColor().b, 0.9f);
    EXPECT_LT(fill.GetColor().r, 0.4f);
    StepUntil([&] { return Quiz::GetQuestionTimeRemaining01() < InGameState::TimerLowWarningAmount - 0.1f; });
    EXPECT_NEAR(fill.FillAmount(), Quiz::GetQuestionTimeRemaining01(), 0.1f);
    EXPECT_GT(fill.GetColor().r, 0.8f);
    EXPECT_GT(fill.GetColor().g, 0.5f);
    EXPECT_LT(fill.GetColor().b, 0.2f);
}

// A right answer shows its points on the pop-up at once; the footer waits 1.25 s, then counts
// up to the score while the pop-up drains to nothing.
TEST_F(InGameScreensTest, TheScoreWaitsBeforeCountingUpWhileThePopupDrains) {
    Boot({1280, 720});
    StartSession("capitalcities", false);
    Tap(HeadlessScreens::MiddleOf(AnswerButton(RightIndex()).GetTransform()));
    ASSERT_EQ(Phase(), QuizState::ShowingAnswer);
    const int points = Quiz::GetCurrentScore();
    ASSERT_GT(points, 0);
    EXPECT_FLOAT_EQ(Buttons().PointsPopupValue(), static_cast<float>(points));
    EXPECT_TRUE(Buttons().pointsAnimator->GetBool("isVisible"));
    EXPECT_EQ(Buttons().pointsLabel->Label()->Text(), "+\u00A0" + Korvo::Text::Formatting::FormatNumber(points));
    // Just before the delay runs out nothing has moved.
    StepSeconds(InGameScreen_Footer::TimeBeforeScoreCountsUp - 0.15f);
    EXPECT_EQ(Footer().ShownScore(), 0);
    EXPECT_FLOAT_EQ(Buttons().PointsPopupValue(), static_cast<float>(points));
    // Soon after, both are under way.
    StepSeconds(0.4f);
    EXPECT_GT(Footer().ShownScore(), 0);
    EXPECT_LT(Buttons().PointsPopupValue(), static_cast<float>(points));
    EXPECT_GT(Buttons().PointsPopupValue(), 0.0f);
    StepSeconds(1.2f);
    EXPECT_EQ(Footer().ShownScore(), points);
    EXPECT_EQ(Footer().scoreLabel->Label()->Text(), Korvo::Text::Formatting::FormatNumber(points));
    EXPECT_LT(Buttons().PointsPopupValue(), 1.0f);
}

// The streak box after a wrong answer: white on a multiplier of x1, red on x3.
TEST_F(InGameScreensTest, AWrongAnswerFlashesTheStreakRedOnlyAfterAStreak) {
    Boot({1280, 720});
    StartSession("capitalcities", false);
    // x1: wrong at once.
    Tap(HeadlessScreens::MiddleOf(AnswerButton(WrongIndex()).GetTransform()));
    Step();
    Engine::Color streak = Footer().streakBackground->GetColor();
    EXPECT_GT(streak.g, 0.9f);
    EXPECT_GT(streak.b, 0.9f);
    // Two right answers make x3, shown once the footer has counted.
    for (int i = 0; i < 2; ++i) {
        WaitForQuestion();
        Tap(HeadlessScreens::MiddleOf(AnswerButton(RightIndex()).GetTransform()));
        StepSeconds(InGameScreen_Footer::TimeBeforeScoreCountsUp + InGameScreen_Footer::StreakRefreshDelay + 0.1f);
    }
    EXPECT_EQ(Footer().ShownMultiplier(), 3);
    WaitForQuestion();
    Tap(HeadlessScreens::MiddleOf(AnswerButton(WrongIndex()).GetTransform()));
    Step();
    streak = Footer().streakBackground->GetColor();
    EXPECT_GT(streak.r, 0.9f);
    EXPECT_LT(streak.g, 0.2f);
    EXPECT_EQ(Footer().ShownMultiplier(), 1);
    EXPECT_EQ(Footer().streakLabel->Label()->Text(), "\u00D7\u00A01");
}

// While a wrong answer shows, only the chosen (red, crossed) and the right (green, ticked)
// buttons stay, closed up into one column in the middle of the grid, the upper one first; after
// a timeout only the right one, green and ticked in the middle, and none is red.
TEST_F(InGameScreensTest, TheAnswerLeavesOnlyTheChosenAndTheRightButtons) {
    Boot({1280, 720});
    StartSession("capitalcities", false);
    const int right = RightIndex();
    const int wrong = WrongIndex();
    Tap(HeadlessScreens::MiddleOf(AnswerButton(wrong).GetTransform()));
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const auto& answer = Buttons().answerButtons[i];
        EXPECT_EQ(answer.animator->GetBool("isVisible"), i == right || i == wrong);
        using Type = Zemlo::UI::ButtonType::ButtonBackgroundType;
        EXPECT_EQ(answer.answerButton->GetButtonType(), i == wrong ? Type::Negative : i == right ? Type::Positive : Type::NeutralYellow);
        EXPECT_EQ(answer.answerButton->GetMark(), i == wrong  ? Zemlo::UI::AnswerButton::Mark::Cross
                                                  : i == right ? Zemlo::UI::AnswerButton::Mark::Tick
                                                               : Zemlo::UI::AnswerButton::Mark::None);
        EXPECT_FALSE(answer.button->IsInteractable());
    }
    WaitForQuestion();
    const int next = RightIndex();
    StepUntil([&] { return Phase() == QuizState::ShowingAnswer; });
    Step();
    EXPECT_EQ(InGame().lastSelectedIndex, -1);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const auto& answer = Buttons().answerButtons[i];
        EXPECT_EQ(answer.animator->GetBool("isVisible"), i == next);
        EXPECT_EQ(answer.answerButton->GetButtonType(), i == next ? Zemlo::UI::ButtonType::ButtonBackgroundType::Positive
                                                                  : Zemlo::UI::ButtonType::ButtonBackgroundType::NeutralYellow);
    }
    // The one left slides to the middle of the grid.
    StepSeconds(0.5f);
    auto& grid = static_cast<Engine::RectTransform&>(Buttons().answerGrid->GetTransform());
    const Engine::Vector2 middle = HeadlessScreens::MiddleOf(grid);
    const Engine::Vector2 body = HeadlessScreens::MiddleOf(*Buttons().answerButtons[next].body);
    EXPECT_NEAR(body.x, middle.x, 1.0f);
    EXPECT_NEAR(body.y, middle.y, 1.0f);
}

// The reveal closes the answers left up into one column in the middle, on the middle rows, the
// upper (then the start-side) one first, in the wide 2 x 2 grid (filled by columns) and in the
// tall column of four.
TEST(AnswerRevealTest, TheAnswersLeftCloseUpInTheMiddle) {
    using Centres = std::array<Engine::Vector2, 4>;
    const Centres wide{{{-100, 50}, {-100, -50}, {100, 50}, {100, -50}}};
    const Centres tall{{{0, 150}, {0, 50}, {0, -50}, {0, -150}}};
    struct Case {
        const char* name;
        const Centres& centres;
        std::array<bool, 4> shown;
        std::array<Engine::Vector2, 4> landing; // where each shown answer's middle ends
    };
    const Case cases[] = {
        {"wide, one column", wide, {true, true, false, false}, {{{0, 50}, {0, -50}, {}, {}}}},
        {"wide, one row", wide, {false, true, false, true}, {{{}, {0, 50}, {}, {0, -50}}}},
        {"wide, across", wide, {false, true, true, false}, {{{}, {0, -50}, {0, 50}, {}}}},
        {"wide, alone", wide, {false, false, false, true}, {{{}, {}, {}, {0, 0}}}},
        {"tall, ends", tall, {true, false, false, true}, {{{0, 50}, {}, {}, {0, -50}}}},
        {"tall, alone", tall, {false, true, false, false}, {{{}, {0, 0}, {}, {}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto offsets = InGameScreen_Buttons::RevealOffsets(c.centres, c.shown);
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            const Engine::Vector2 expected = c.shown[i] ? c.landing[i] : c.centres[i];
            EXPECT_NEAR(c.centres[i].x + offsets[i].x, expected.x, 1e-4f);
            EXPECT_NEAR(c.centres[i].y + offsets[i].y, expected.y, 1e-4f);
        }
    }
}

// Right and wrong are never told by colour alone: each outcome has its mark and its sound. A
// right pick: the tick and the right-answer sound; a wrong pick: the cross on it, the tick on
// the right one, the wrong-answer sound; a timeout: the tick and the wrong-answer sound once.
TEST_F(InGameScreensTest, EachOutcomeHasItsMarkAndItsSound) {
    Engine::NullAudioOutput audio;
    Engine::AudioOutput::SetCurrent(&audio);
    const std::unique_ptr<Engine::NullAudioOutput, void (*)(Engine::NullAudioOutput*)> current(
        &audio, [](Engine::NullAudioOutput*) { Engine::AudioOutput::SetCurrent(nullptr); });
    Boot({1280, 720});
    Systems::Get<Korvo::Audio::SFXSystem>()->SetMasterVolume(1.0f);
    StartSession("capitalcities", false);
    auto sounds = [&](const char* name) {
        int count = 0;
        for (const auto& started : audio.Record()) {
            count += started.clip.ends_with(std::string("/") + name) ? 1 : 0;
        }
        return count;
    };
    using Mark = Zemlo::UI::AnswerButton::Mark;
    auto marks = [&] {
        std::array<Mark, 4> shown{};
        for (int i = 0; i < 4; ++i) {
            const auto& face = *Buttons().answerButtons[i].answerButton;
            shown[i] = face.GetMark();
            // The mark drawn is the one set, and only that one.
            EXPECT_EQ(face.tick->IsActiveAndEnabled(), shown[i] == Mark::Tick) << i;
            EXPECT_EQ(face.cross->IsActiveAndEnabled(), shown[i] == Mark::Cross) << i;
        }
        return shown;
    };
    struct Case {
        const char* how;
        int rightSounds;
        int wrongSounds;
    };
    for (const Case& c : {Case{"right", 1, 0}, Case{"wrong", 0, 1}, Case{"timeout", 0, 1}}) {
        SCOPED_TRACE(c.how);
        WaitForQuestion();
        audio.ClearRecord();
        const int right = RightIndex();
        const int wrong = WrongIndex();
        const std::string how = c.how;
        if (how == "timeout") {
            StepUntil([&] { return Phase() == QuizState::ShowingAnswer; });
        } else {
            Tap(HeadlessScreens::MiddleOf(AnswerButton(how == "right" ? right : wrong).GetTransform()));
        }
        StepSeconds(0.5f);
        const std::array<Mark, 4> shown = marks();
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(shown[i], i == right ? Mark::Tick : i == wrong && how == "wrong" ? Mark::Cross : Mark::None) << i;
        }
        EXPECT_EQ(sounds("AnswerRight"), c.rightSounds);
        EXPECT_EQ(sounds("AnswerWrong"), c.wrongSounds);
    }
}

// Practice: no counter, no scored footer, no countdown, no pop-up; the practice footer's back
// button leaves for the pre-game screen.
TEST_F(InGameScreensTest, APracticeSessionShowsOnlyTheBackButtonFooter) {
    Boot({1280, 720});
    StartSession("landmarks", true);
    StepUntil([&] { return HeadlessScreens::Find<Zemlo::UI::InGameScreen_Footer_Practice>()->GetVisibilityState() == VisibilityState::Visible; });
    EXPECT_EQ(Footer().GetVisibilityState(), VisibilityState::NotVisible);
    EXPECT_FALSE(HeadlessScreens::Find<Zemlo::UI::InGameScreen_Prompt>()->questionCountLabel->GetGameObject().ActiveInHierarchy());
    EXPECT_FALSE(Buttons().countdownAnimator->GetGameObject().ActiveInHierarchy());
    Tap(HeadlessScreens::MiddleOf(AnswerButton(RightIndex()).GetTransform()));
    EXPECT_FALSE(Buttons().pointsAnimator->GetBool("isVisible"));
    WaitForQuestion();
    Step();
    Tap(HeadlessScreens::MiddleOf(HeadlessScreens::Find<Zemlo::UI::InGameScreen_Footer_Practice>()->backButton->GetTransform()));
    EXPECT_EQ(states->CurrentGameState(), &states->GetState<GameStates::PreGameState>());
}

// The practice footer's back button stands at the bottom start corner with its arrow to the
// start side: bottom left pointing left in English, bottom right pointing right in Arabic, and
// a tap on it still leaves.
TEST_F(InGameScreensTest, ThePracticeBackButtonStandsAtTheStartSide) {
    Boot({1280, 720});
    for (const bool arabic : {false, true}) {
        SCOPED_TRACE(arabic ? "ar" : "en");
        Korvo::Language::Localisation::GetOverridenCurrentSystemLanguage = [arabic] {
            return arabic ? Korvo::Language::Language::Arabic : Korvo::Language::Language::EnglishGB;
        };
        StartSession("landmarks", true);
        auto* footer = HeadlessScreens::Find<Zemlo::UI::InGameScreen_Footer_Practice>();
        StepUntil([&] { return footer->GetVisibilityState() == VisibilityState::Visible; });
        Engine::Transform& back = footer->backButton->GetTransform();
        const auto corners = static_cast<Engine::RectTransform&>(back).GetWorldCorners();
        EXPECT_NEAR(arabic ? 1280 - corners[2].x : corners[0].x, 24, 0.5f);
        EXPECT_EQ(back.Find("Icon")->LocalScale().x, arabic ? -1.0f : 1.0f);
        WaitForQuestion();
        Step();
        Tap(HeadlessScreens::MiddleOf(back));
        ASSERT_EQ(states->CurrentGameState(), &states->GetState<GameStates::PreGameState>());
        states->ChangeState<GameStates::TitleState>();
        StepUntil([&] { return states->CurrentGameState() == &states->GetState<GameStates::TitleState>(); });
    }
    Korvo::Language::Localisation::GetOverridenCurrentSystemLanguage = nullptr;
}

// The phase GameOver is raised inside the notification of UnloadingQuestion: the background's
// stale UnloadingQuestion handler must not clear the dark shade GameOver set.
TEST_F(InGameScreensTest, TheEndOfASessionLeavesTheBackgroundDark) {
    Boot({1280, 720});
    StartSession("capitalcities", false);
    for (int life = 0; life < Quiz::DefaultNumberOfLives; ++life) {
        WaitForQuestion();
        Tap(HeadlessScreens::MiddleOf(AnswerButton(WrongIndex()).GetTransform()));
    }
    StepUntil([&] { return states->CurrentGameState() == &states->GetState<GameStates::PostGameState>(); });
    Step();
    Engine::Animator& background = *HeadlessScreens::Find<Zemlo::UI::InGameScreen_Backgrounds>()->background;
    EXPECT_TRUE(background.GetBool("isDark"));
    EXPECT_FALSE(background.GetBool("IsWrongAnswer"));
}

// The grid's cells and navigation in each window shape.
// After a few games of a mode, the profile's progress page for it shows the stored history: the
// chart's bars are the games' final scores, oldest first and scaled to the best, with the games
// played, the high score and the accuracy over every answer; a mode never played shows the
// empty state; in Arabic the chart's time runs from right to left.
TEST_F(InGameScreensTest, TheProfileChartShowsTheStoredHistoryOfAMode) {
    Boot({1280, 720});
    const int rightAnswersPerGame[] = {2, 0, 1};
    std::vector<std::int32_t> finalScores;
    for (const int rights : rightAnswersPerGame) {
        SCOPED_TRACE(rights);
        StartSession("flags", false);
        for (int answer = 0; answer < rights + Quiz::DefaultNumberOfLives; ++answer) {
            if (answer > 0) {
                WaitForQuestion();
            }
            Tap(HeadlessScreens::MiddleOf(AnswerButton(answer < rights ? RightIndex() : WrongIndex()).GetTransform()));
        }
        StepUntil([&] { return states->CurrentGameState() == &states->GetState<GameStates::PostGameState>(); });
        finalScores.push_back(std::max(InGame().GetCurrentScoreIncludingBonuses(), 0));
        states->GetState<GameStates::DailyScoreTargetState>().QuitToGameSelectState();
        StepUntil([&] { return states->CurrentGameState() == &states->GetState<GameStates::GameSelectState>(); });
        states->GetState<GameStates::GameSelectState>().GoBackToPreviousState();
        StepUntil([&] { return states->CurrentGameState() == &states->GetState<GameStates::TitleState>(); });
    }
    const GameHistory stored = GameHistory::Load(game->Store());
    std::vector<std::int32_t> storedScores;
    for (const PlayedGame& played : stored.Mode("flags").games) {
        storedScores.push_back(played.score);
    }
    ASSERT_EQ(storedScores, finalScores);
    EXPECT_EQ(stored.Mode("flags").rightAnswers, 3);
    EXPECT_EQ(stored.Mode("flags").questionsAsked, 3 + 3 * Quiz::DefaultNumberOfLives);

    states->ChangeState<GameStates::ProfileState>();
    Zemlo::UI::ProfileScreen* profile = nullptr;
    StepUntil([&] {
        profile = HeadlessScreens::Find<Zemlo::UI::ProfileScreen>();
        return profile != nullptr && profile->GetVisibilityState() == VisibilityState::Visible;
    });
    Step();
    // Taps the arrow toward the page of `guid` until it shows.
    auto pageTo = [&](const std::string& guid) {
        const auto& modes = profile->progressModes;
        const auto target = std::find_if(modes.begin(), modes.end(), [&](const auto& mode) { return mode.guid == guid; }) - modes.begin();
        for (int taps = 0; taps < 20 && profile->ShownProgressMode() != target; ++taps) {
            auto& arrow = profile->ShownProgressMode() < target ? *profile->nextModeButton : *profile->previousModeButton;
            Tap(HeadlessScreens::MiddleOf(arrow.GetTransform()));
            Step(30);
        }
        ASSERT_EQ(modes[static_cast<std::size_t>(profile->ShownProgressMode())].guid, guid);
    };
    pageTo("flags");
    const Zemlo::UI::ScoreChart& chart = *profile->scoreChart;
    ASSERT_EQ(chart.Values(), storedScores);
    const std::int32_t best = *std::max_element(storedScores.begin(), storedScores.end());
    ASSERT_GT(best, 0);
    for (std::size_t i = 0; i < storedScores.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(chart.BarHeight01(i), std::max(0.02f, static_cast<float>(storedScores[i]) / static_cast<float>(best)), 1e-5f);
        EXPECT_TRUE(chart.BarFor(i)->GetGameObject().ActiveSelf());
    }
    // Left to right: the oldest game's bar starts nearest the left edge.
    auto barStart = [&](std::size_t i) {
        return static_cast<const Engine::RectTransform&>(chart.BarFor(i)->GetTransform()).AnchorMin().x;
    };
    EXPECT_LT(barStart(0), barStart(2));
    EXPECT_FALSE(chart.emptyState->ActiveSelf());
    EXPECT_EQ(profile->gamesPlayedValue->Label()->Text(), "3");
    EXPECT_EQ(profile->highScoreValue->Label()->Text(), Korvo::Text::Formatting::FormatNumber(best));
    EXPECT_EQ(profile->accuracyValue->Label()->Text(), "25%");

    // Each page shows its mode's icon, a regional page its country's flag.
    const auto picture = [&] { return profile->modePicture->GetSprite() ? profile->modePicture->GetSprite()->Name() : ""; };
    EXPECT_EQ(picture(), "ModeFlags");
    pageTo("regionsitaly");
    EXPECT_EQ(picture(), "IT");
    pageTo("people");
    EXPECT_EQ(picture(), "ModePeople");
    EXPECT_TRUE(chart.Values().empty());
    EXPECT_TRUE(chart.emptyState->ActiveSelf());
    EXPECT_EQ(profile->gamesPlayedValue->Label()->Text(), "0");

    Korvo::Language::Localisation::GetOverridenCurrentSystemLanguage = [] { return Korvo::Language::Language::Arabic; };
    states->ChangeState<GameStates::TitleState>();
    StepUntil([&] { return profile->GetVisibilityState() == VisibilityState::NotVisible; });
    states->ChangeState<GameStates::ProfileState>();
    StepUntil([&] { return profile->GetVisibilityState() == VisibilityState::Visible; });
    Step();
    pageTo("flags");
    ASSERT_EQ(chart.Values(), storedScores);
    EXPECT_GT(barStart(0), barStart(2)) << "right to left: the oldest game's bar is nearest the right edge";
}

// With reduced motion the score counts up without its shake and the pause menu shows in a
// fraction of its time; without it the score shakes and the menu takes its full 0.3 s.
class ReducedMotionTest : public InGameScreensTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ReducedMotionTest, TheScoreShakesAndScreensTakeTheirTimeOnlyWithoutReducedMotion) {
    const bool reduced = GetParam();
    Boot({1280, 720});
    Systems::Get<AccessibilitySystem>()->SetMotionReduced(reduced);
    StartSession("capitalcities", false);
    Tap(HeadlessScreens::MiddleOf(AnswerButton(RightIndex()).GetTransform()));
    ASSERT_GT(Quiz::GetCurrentScore(), 0);
    const Engine::Transform& score = Footer().scoreBackground->GetTransform();
    float largestTilt = 0;
    for (int frame = 0; frame < 150; ++frame) {
        Step();
        largestTilt = std::max(largestTilt, std::abs(score.LocalRotation().z));
    }
    ASSERT_EQ(Footer().ShownScore(), Quiz::GetCurrentScore());
    if (reduced) {
        EXPECT_EQ(largestTilt, 0.0f);
    } else {
        EXPECT_GT(largestTilt, 0.0f);
    }

    WaitForQuestion();
    const Engine::InputDevicePtr keyboard = input->AddKeyboard();
    Step(2);
    input->Click(keyboard, "escape");
    Step();
    auto* pause = HeadlessScreens::Find<Zemlo::UI::PauseScreen>();
    ASSERT_NE(pause, nullptr);
    int frames = 0;
    for (; frames < 120 && pause->GetVisibilityState() != VisibilityState::Visible; ++frames) {
        Step();
    }
    const float seconds = static_cast<float>(frames) * FrameTime;
    if (reduced) {
        // A few frames go to the change of state before the animation starts.
        EXPECT_LE(seconds, 0.3f / AccessibilitySystem::ReducedTransitionSpeed + 4 * FrameTime);
    } else {
        EXPECT_GE(seconds, 0.3f - FrameTime);
    }
}

INSTANTIATE_TEST_SUITE_P(ReducedOrNot, ReducedMotionTest, ::testing::Bool());

struct GridCase {
    const char* name;
    Engine::Vector2Int window;
    Engine::Vector2 cell;
    bool twoColumns;
};

class AnswerGridTest : public InGameScreensTest, public ::testing::WithParamInterface<GridCase> {};

TEST_P(AnswerGridTest, TheAnswersFillTwoColumnsInAWideWindowAndOneInATallOne) {
    const GridCase& c = GetParam();
    Boot(c.window);
    StartSession("countries", false);
    auto& grid = *Buttons().GetTransform().Find("Answers/Grid")->GetGameObject().GetComponent<Zemlo::UI::GridLayoutGroupAutoSizer>();
    EXPECT_EQ(grid.IsWidescreen(), c.twoColumns);
    EXPECT_NEAR(grid.CellSize().x, c.cell.x, 0.01f);
    EXPECT_NEAR(grid.CellSize().y, c.cell.y, 0.01f);
    Engine::Vector2 middles[4];
    for (int i = 0; i < 4; ++i) {
        middles[i] = HeadlessScreens::MiddleOf(AnswerButton(i).GetTransform());
    }
    Engine::Selectable* pause = Footer().pauseButton.Get();
    if (c.twoColumns) {
        EXPECT_NEAR(middles[0].x, middles[1].x, 0.5f);
        EXPECT_GT(middles[0].y, middles[1].y);
        EXPECT_LT(middles[0].x, middles[2].x);
        EXPECT_NEAR(middles[0].y, middles[2].y, 0.5f);
        EXPECT_EQ(AnswerButton(0).FindSelectableOnRight(), &AnswerButton(2));
        EXPECT_EQ(AnswerButton(0).FindSelectableOnDown(), &AnswerButton(1));
        EXPECT_EQ(AnswerButton(0).FindSelectableOnUp(), nullptr);
        EXPECT_EQ(AnswerButton(2).FindSelectableOnLeft(), &AnswerButton(0));
        EXPECT_EQ(AnswerButton(3).FindSelectableOnUp(), &AnswerButton(2));
        EXPECT_EQ(AnswerButton(1).FindSelectableOnDown(), pause);
        EXPECT_EQ(AnswerButton(3).FindSelectableOnDown(), pause);
    } else {
        for (int i = 1; i < 4; ++i) {
            EXPECT_NEAR(middles[i].x, middles[0].x, 0.5f);
            EXPECT_LT(middles[i].y, middles[i - 1].y);
            EXPECT_EQ(AnswerButton(i).FindSelectableOnUp(), &AnswerButton(i - 1));
            EXPECT_EQ(AnswerButton(i).FindSelectableOnLeft(), nullptr);
        }
        EXPECT_EQ(AnswerButton(0).FindSelectableOnDown(), &AnswerButton(1));
        EXPECT_EQ(AnswerButton(3).FindSelectableOnDown(), pause);
    }
    EXPECT_EQ(pause->FindSelectableOnUp(), &AnswerButton(3));
}

// Wide: (650 - 92) / 2 by (248 - 40 - 3 x 20) / 2; tall: 650 - 2 x 40 (twice the horizontal
// padding) by (442 - 52 - 3 x 2) / 4.
INSTANTIATE_TEST_SUITE_P(WindowShapes, AnswerGridTest,
                         ::testing::Values(GridCase{"wide", {1280, 720}, {279, 74}, true}, GridCase{"tall", {720, 1280}, {570, 96}, false},
                                           GridCase{"tallPhone", {1080, 2160}, {570, 96}, false}),
                         [](const ::testing::TestParamInfo<GridCase>& info) { return std::string(info.param.name); });

// Golden images of a flag question, a right answer and a wrong answer, in English and Arabic.
struct GoldenCase {
    Korvo::Language::Language language;
    const char* name;
};

class InGameGoldenTest : public InGameScreensTest, public ::testing::WithParamInterface<GoldenCase> {};

TEST_P(InGameGoldenTest, AQuestionARightAndAWrongAnswer) {
    const GoldenCase& c = GetParam();
    Korvo::Language::Localisation::GetOverridenCurrentSystemLanguage = [language = c.language] { return language; };
    Boot({640, 360}, true);
    StartSession("flags", false, 11);
    auto capture = [&](const std::string& what) {
        frames->RequestCapture();
        Step();
        const std::optional<Engine::RgbaImage> drawn = frames->TakeCapture();
        ASSERT_TRUE(drawn.has_value());
        RenderTests::ExpectMatchesGolden(*drawn, "InGame_" + what + "_" + c.name);
    };
    StepSeconds(0.5f);
    capture("Question");
    Tap(HeadlessScreens::MiddleOf(AnswerButton(RightIndex()).GetTransform()));
    StepSeconds(0.6f);
    capture("RightAnswer");
    WaitForQuestion();
    StepSeconds(0.5f);
    Tap(HeadlessScreens::MiddleOf(AnswerButton(WrongIndex()).GetTransform()));
    StepSeconds(0.6f);
    capture("WrongAnswer");
}

INSTANTIATE_TEST_SUITE_P(Languages, InGameGoldenTest,
                         ::testing::Values(GoldenCase{Korvo::Language::Language::EnglishGB, "en"},
                                           GoldenCase{Korvo::Language::Language::Arabic, "ar"}),
                         [](const ::testing::TestParamInfo<GoldenCase>& info) { return std::string(info.param.name); });


// Frames drawn again only where they changed, over the layer of the items that stood still,
// against the same frames drawn whole, item by item, pixel for pixel, through a question and into
// the next: the countdown bar shrinking, an answer pressed,
// the reveal fading the other answers out and the score counting up, the question's screens
// leaving and the next question's coming in; in both window shapes.
class PartialRedrawTest : public InGameScreensTest, public ::testing::WithParamInterface<Engine::Vector2Int> {
protected:
    // Draws `count` frames as the loop does and each again whole; false after the first that differs.
    bool CompareFrames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            frames->RequestCapture();
            Step();
            const std::optional<Engine::RgbaImage> part = frames->TakeCapture();
            frames->RequestRedraw();
            frames->RequestCapture();
            frames->Render();
            const std::optional<Engine::RgbaImage> whole = frames->TakeCapture();
            if (!part || !whole) {
                ADD_FAILURE() << "no capture";
                return false;
            }
            ++compared;
            if (part->pixels == whole->pixels) {
                continue;
            }
            std::size_t differing = 0;
            PixelBox box;
            for (std::size_t i = 0; i < part->pixels.size(); i += 4) {
                if (std::equal(part->pixels.begin() + static_cast<std::ptrdiff_t>(i), part->pixels.begin() + static_cast<std::ptrdiff_t>(i + 4),
                               whole->pixels.begin() + static_cast<std::ptrdiff_t>(i))) {
                    continue;
                }
                ++differing;
                const int x = static_cast<int>(i / 4) % part->width;
                const int y = static_cast<int>(i / 4) / part->width;
                box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x), std::max(box.bottom, y)};
            }
            const std::filesystem::path folder = ::testing::TempDir();
            Engine::PngFile::Write(folder / "partial-redraw-part.png", *part);
            Engine::PngFile::Write(folder / "partial-redraw-whole.png", *whole);
            ADD_FAILURE() << "frame " << compared << " (phase " << static_cast<int>(Phase()) << "): " << differing
                          << " pixels differ, within x " << box.left << ".." << box.right << ", y " << box.top << ".." << box.bottom
                          << "; both frames are in " << folder;
            return false;
        }
        return true;
    }

    struct PixelBox {
        int left = 1 << 30;
        int top = 1 << 30;
        int right = -1;
        int bottom = -1;
    };
    int compared = 0;
};

TEST_P(PartialRedrawTest, FramesDrawnWhereTheyChangedMatchWholeFrames) {
    Boot(GetParam(), true);
    StartSession("flags", false, 5);
    const int drawnInAreasBefore = frames->FramesDrawnInAreas();
    ASSERT_TRUE(CompareFrames(40)); // the countdown bar shrinks
    game->Screens().TapAt(HeadlessScreens::MiddleOf(AnswerButton(RightIndex()).GetTransform()), 0);
    ASSERT_TRUE(CompareFrames(90)); // pressed, then the reveal and the score
    ASSERT_EQ(Phase(), QuizState::ShowingAnswer);
    for (int guard = 0; guard < 40 && Phase() != QuizState::WaitingForUserResponse; ++guard) {
        ASSERT_TRUE(CompareFrames(5)); // the next question comes in
    }
    ASSERT_EQ(Phase(), QuizState::WaitingForUserResponse);
    ASSERT_TRUE(CompareFrames(10));
    // Most frames were drawn in parts, not whole, over the backdrop kept in the renderer's layer.
    EXPECT_GT(frames->FramesDrawnInAreas() - drawnInAreasBefore, compared / 2);
    EXPECT_GT(frames->LayersDrawn(), 0);
}

INSTANTIATE_TEST_SUITE_P(WindowShapes, PartialRedrawTest, ::testing::Values(Engine::Vector2Int{1280, 720}, Engine::Vector2Int{720, 1280}),
                         [](const ::testing::TestParamInfo<Engine::Vector2Int>& info) {
                             return info.param.x > info.param.y ? std::string("wide") : std::string("tall");
                         });

} // namespace

// Over the globe, in play.
class GlobePlayTest : public InGameScreensTest {
protected:
    struct Window {
        const char* name;
        Engine::Vector2Int size;
    };
    // Portrait 9:16, 9:19.5 and 9:21; landscape 16:9, 16:10, 4:3 and 21:9.
    static constexpr Window Windows[] = {{"9:16", {720, 1280}},  {"9:19.5", {720, 1560}}, {"9:21", {720, 1680}}, {"16:9", {1280, 720}},
                                         {"16:10", {1280, 800}}, {"4:3", {960, 720}},     {"21:9", {1680, 720}}};

    // A practice session of the globe (no timer moves it on), in a window of `size`.
    void StartGlobe(Engine::Vector2Int size) {
        Boot(size);
        StartSession("globe", true);
    }
    void Resize(Engine::Vector2Int size) {
        game->Screens().Resize(size);
        Step(3);
    }
    static Engine::Rect RectOf(Engine::Transform& transform) {
        const auto corners = static_cast<Engine::RectTransform&>(transform).GetWorldCorners();
        return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
    }
    static Engine::Rect InPixels(const Engine::Rect& viewport, Engine::Vector2Int size) {
        const auto w = static_cast<float>(size.x);
        const auto h = static_cast<float>(size.y);
        return {viewport.x * w, viewport.y * h, viewport.width * w, viewport.height * h};
    }
    static GlobeCameraMovement& Movement() { return *Engine::GameObject::Find("Main Camera")->GetComponent<GlobeCameraMovement>(); }
    Zemlo::UI::GlobePlayLayout& Layout() { return *HeadlessScreens::Find<Zemlo::UI::InGameScreen_Prompt>()->GetComponent<Zemlo::UI::GlobePlayLayout>(); }
};

// The mini-map's square, the prompt's band, the countdown bar, the four answers and the part
// left free for the lit country lie inside the window and clear of each other, in every shape
// of window, tall phones and wide monitors included.
TEST_F(GlobePlayTest, TheMiniMapBandBarAnswersAndFreePartNeverOverlap) {
    StartGlobe({1280, 720});
    Engine::Camera& miniMap = *Engine::GameObject::Find("Mini-map Camera")->GetComponent<Engine::Camera>();
    Engine::Transform& band = *HeadlessScreens::Find<Zemlo::UI::InGameScreen_Prompt>()->GetTransform().Find("Stage/Panel");
    Engine::Transform& bar = *Buttons().GetTransform().Find("Countdown");
    for (const Window& window : Windows) {
        SCOPED_TRACE(window.name);
        Resize(window.size);
        const Engine::Vector2Int size = window.size;
        struct Named {
            std::string name;
            Engine::Rect rect;
        };
        std::vector<Named> rects = {{"mini-map", InPixels(miniMap.ViewportRect(), size)},
                                    {"band", RectOf(band)},
                                    {"bar", RectOf(bar)},
                                    {"free part", InPixels(Layout().FreeViewport(), size)}};
        for (int i = 0; i < 4; ++i) {
            rects.push_back({"answer " + std::to_string(i), RectOf(AnswerButton(i).GetTransform())});
        }
        EXPECT_NEAR(rects[0].rect.width, 0.2f * static_cast<float>(std::max(size.x, size.y)), 0.5f) << "the mini-map's square";
        const float scale = static_cast<float>(std::min(size.x, size.y)) / 720.0f; // pixels per canvas unit
        EXPECT_GE(rects[1].rect.width, 300 * scale) << "the band leaves room for the prompt";
        EXPECT_GE(std::min(rects[3].rect.width, rects[3].rect.height), 150 * scale) << "the free part holds a country";
        for (std::size_t a = 0; a < rects.size(); ++a) {
            const Engine::Rect& r = rects[a].rect;
            EXPECT_TRUE(r.x >= -0.5f && r.y >= -0.5f && r.x + r.width <= static_cast<float>(size.x) + 0.5f &&
                        r.y + r.height <= static_cast<float>(size.y) + 0.5f)
                << rects[a].name << " leaves the window";
            for (std::size_t b = a + 1; b < rects.size(); ++b) {
                const Engine::Rect& o = rects[b].rect;
                const float across = std::min(r.x + r.width, o.x + o.width) - std::max(r.x, o.x);
                const float up = std::min(r.y + r.height, o.y + o.height) - std::max(r.y, o.y);
                EXPECT_FALSE(across > 0.5f && up > 0.5f) << rects[a].name << " overlaps " << rects[b].name << " by " << across << " x " << up;
            }
        }
    }
}

// The camera lands so that the lit country, large or small, lies in the part of the window the
// band, the mini-map and the answers leave free: its centre in the middle of that part and every
// point of its outline on the visible side of the globe inside it, in both window shapes.
TEST_F(GlobePlayTest, TheLitCountryLandsInTheFreePart) {
    StartGlobe({1280, 720});
    GlobeCameraMovement& movement = Movement();
    // Short flights: the landing is what is checked.
    movement.animationDurationScale = 0.1f;
    movement.minAnimationDuration = 0.05f;
    const Engine::Camera& camera = *movement.GetComponent<Engine::Camera>();
    for (const Window& window : {Windows[0], Windows[1], Windows[3], Windows[6]}) {
        Resize(window.size);
        const Engine::Rect free = InPixels(Layout().FreeViewport(), window.size);
        for (const char* country : {"China", "Russia", "Brazil", "Canada", "Belgium", "Fiji"}) {
            SCOPED_TRACE(std::string(window.name) + " " + country);
            const Engine::Ref<Engine::MeshRenderer> highlight = movement.HighlightOf(country);
            movement.FlyTo(highlight);
            StepUntil([] { return GlobeCameraMovement::AnimT >= 1.0f; }, 120);
            Step();
            const Engine::Vector3 eye = movement.GetTransform().Position();
            const Engine::Transform& place = highlight->GetTransform();
            Engine::Rect drawn{1e9f, 1e9f, -2e9f, -2e9f};
            int seen = 0;
            for (const Engine::Vector3& local : highlight->GetMesh()->Vertices()) {
                const Engine::Vector3 point = place.TransformPoint(local);
                if (Engine::Vector3::Dot(point, eye - point) <= 0.0f) {
                    continue; // beyond the globe's rim
                }
                ++seen;
                const Engine::Vector3 screen = camera.WorldToScreenPoint(point, window.size);
                const float right = std::max(drawn.x + drawn.width, screen.x);
                const float top = std::max(drawn.y + drawn.height, screen.y);
                drawn.x = std::min(drawn.x, screen.x);
                drawn.y = std::min(drawn.y, screen.y);
                drawn.width = right - drawn.x;
                drawn.height = top - drawn.y;
            }
            ASSERT_GT(seen, 0);
            EXPECT_GE(drawn.x, free.x - 1);
            EXPECT_GE(drawn.y, free.y - 1);
            EXPECT_LE(drawn.x + drawn.width, free.x + free.width + 1);
            EXPECT_LE(drawn.y + drawn.height, free.y + free.height + 1);
            // Its centre in the middle of the free part.
            const Engine::Vector3 centre = camera.WorldToScreenPoint(highlight->WorldBounds().center, window.size);
            EXPECT_NEAR(centre.x, free.Center().x, 2.0f);
            EXPECT_NEAR(centre.y, free.Center().y, 2.0f);
            // Framed, not lost: a large country spans a good part of the free part.
            const float spans = std::max(drawn.width / free.width, drawn.height / free.height);
            if (std::string(country) == "China" || std::string(country) == "Brazil") {
                EXPECT_GT(spans, 0.4f);
            }
        }
    }
}
