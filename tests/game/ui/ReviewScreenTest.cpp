// The review of a game's missed questions, after real sessions on the real content over a real
// store, driven by taps, keys and the wheel: it lists exactly the questions missed, "Practise
// these" asks only them, Back returns to the finished results, the list scrolls, and the kept
// questions survive a restart, stay bounded, and a damaged entry costs nothing else.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/TextLabel.h"
#include "framework/language/Localisation.h"
#include "framework/ui/Screen.h"
#include "game/services/MissedQuestionHistory.h"
#include "game/states/PostGameState.h"
#include "game/states/PreGameState.h"
#include "game/states/ReviewState.h"
#include "game/ui/PostGameScreen.h"
#include "game/ui/ReviewScreen.h"
#include "tests/game/states/PlayFixture.h"
#include "tests/support/HeadlessScreens.h"

namespace {

using namespace GameStates;
using Korvo::UI::VisibilityState;
using Zemlo::UI::PostGameScreen;
using Zemlo::UI::ReviewScreen;

// A key with no translation comes back as "?" plus the key, so a failed comparison shows which key
// was missing instead of an empty text.
std::string Localised(const std::string& key) { return Korvo::Language::Localisation::GetLocalisedString(key).value_or("?" + key); }

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class ReviewScreenTest : public PlayFixture {
protected:
    // The sink set by CaptureErrors() holds `this`, and a failed ASSERT can leave a test before it
    // takes the sink off. Clearing it here, before `errors` is destroyed, keeps later log lines
    // from reaching a dead fixture.
    ~ReviewScreenTest() override { Engine::Log::SetSink({}); }

    // A currency game (15 questions) answered right except at the positions of `misses`, where
    // the answer is wrong, or the time runs out at those of `timeouts`; the questions missed
    // are noted. Ends at the post-game screen with its reveal finished.
    PostGameScreen& PlayCurrencyGame(const std::set<int>& misses, const std::set<int>& timeouts = {}) {
        // Starting empty keeps `noted` to one game, so its positions line up with the review rows
        // and the newest kept entries.
        noted.clear();
        StartSession("currency");
        // `i` counts from zero, so {3} means the fourth question. The loop ends when the game
        // leaves its state, not at a fixed count; a position past the last question has no effect,
        // and one in both sets is answered wrong.
        for (int i = 0; IsCurrent<InGameState>(); ++i) {
            WaitForQuestion();
            // The key is taken before the answer is given, while this question is still the
            // current one.
            const QuestionKey key = QuestionKey::Of(QuestionManager::GetCurrentQuestion());
            if (misses.contains(i)) {
                noted.push_back(key);
                AnswerWrong();
            } else if (timeouts.contains(i)) {
                noted.push_back(key);
                TimeOut();
            } else {
                AnswerRight();
            }
        }
        EXPECT_TRUE(IsCurrent<PostGameState>());
        // Both conditions matter: the reveal must have finished and the screen must be fully
        // visible before its buttons are tapped. The null check covers frames in which no such
        // screen is found yet.
        StepUntil([] {
            const PostGameScreen* screen = HeadlessScreens::Find<PostGameScreen>();
            return screen != nullptr && screen->GetDisplayState() == PostGameScreen::DisplayState::Finished &&
                   screen->GetVisibilityState() == VisibilityState::Visible;
        });
        Step(40); // the buttons' reveal
        return *HeadlessScreens::Find<PostGameScreen>();
    }

    // Expects the results as PlayCurrencyGame() leaves them, visible and with the buttons
    // revealed, because it goes in through a tap on the review button. The state is checked
    // straight after the tap; the screen needs further frames to appear.
    ReviewScreen& OpenReview(PostGameScreen& results) {
        Tap(results.reviewButton->GetTransform());
        EXPECT_TRUE(IsCurrent<ReviewState>());
        StepUntil([] {
            const ReviewScreen* screen = HeadlessScreens::Find<ReviewScreen>();
            return screen != nullptr && screen->GetVisibilityState() == VisibilityState::Visible;
        }, 600);
        Step();
        return *HeadlessScreens::Find<ReviewScreen>();
    }

    void Tap(Engine::Transform& object) { screens->Tap(object); }

    // Looks a line of a card up by its child name. A missing child gives a text such as "(no
    // Facts)", so the comparison fails with the line's name; a child that is found must carry a
    // TextLabel itself.
    static std::string TextOf(Engine::GameObject& row, const char* line) {
        Engine::Transform* found = row.GetTransform().Find(line);
        return found != nullptr ? found->GetGameObject().GetComponent<Engine::TextLabel>()->Text() : "(no " + std::string(line) + ")";
    }

    // Keeps error lines only, copied into strings because the sink is handed a view. Errors logged
    // before this call are not collected, so where a test calls it decides what is counted.
    void CaptureErrors() {
        Engine::Log::SetSink([this](Engine::Log::Level level, std::string_view line) {
            if (level == Engine::Log::Level::Error) {
                errors.emplace_back(line);
            }
        });
    }

    // The screens of the current run: a restart makes new ones (a new input manager and frame
    // renderer hook into the new runtime).
    std::unique_ptr<HeadlessScreens> screens = MakeScreens();
    // Runs as the initialiser of `screens`, before `noted` and `errors` are constructed, so it
    // must not touch them. The callback lets the screens advance frames through the fixture's own
    // Step().
    std::unique_ptr<HeadlessScreens> MakeScreens() { return std::make_unique<HeadlessScreens>([this](int frames) { Step(frames); }, Engine::Vector2Int{1280, 720}); }
    Engine::HeadlessInput& Input() { return screens->Input(); }
    // The old screens go before the boot and the new ones come after it, so neither set spans two
    // runtimes. Screen references and input devices from before the call must not be used
    // afterwards; `store` and `noted` carry over, which the restart tests depend on.
    void Restart() {
        screens.reset();
        BootWithTables();
        screens = MakeScreens();
    }

    // In the order asked, whichever way the question was missed.
    std::vector<QuestionKey> noted;
    std::vector<std::string> errors;
};

TEST_F(ReviewScreenTest, AGameWithTwoMissesReviewsExactlyThoseTwoAndBackReturnsToTheFinishedResults) {
    ReachGameSelection();
    // The wrong answer at position 3 comes before the timeout at 8, so row 0 is the wrong answer
    // and row 1 the timeout; the checks after the loop rely on this.
    PostGameScreen& results = PlayCurrencyGame({3}, {8});
    ASSERT_EQ(noted.size(), 2u);
    ASSERT_TRUE(results.reviewButton->GetGameObject().ActiveInHierarchy());

    ReviewScreen& review = OpenReview(results);
    ASSERT_EQ(review.RowCount(), 2u);
    const std::vector<MissedQuestion>& questions = States().GetState<ReviewState>().questions;
    ASSERT_EQ(questions.size(), 2u);
    const auto* countries = Korvo::Loading::Libraries::GetLibrary<CountryDataLibrary>();
    for (std::size_t i = 0; i < 2; ++i) {
        const MissedQuestion& missed = questions[i];
        EXPECT_EQ(missed.question, noted[i]);
        EXPECT_EQ(missed.gameMode, "currency");
        Engine::GameObject& row = *review.Row(i);
        EXPECT_EQ(TextOf(row, "Question"), Localised("GameMode_Currency_Prompt"));
        EXPECT_EQ(TextOf(row, "Prompt"), Localised(missed.question.prompt));
        EXPECT_TRUE(Contains(TextOf(row, "Right"), Localised(missed.question.answer))) << TextOf(row, "Right");
        // The marks are written into the label's text, so searching for their index shows which
        // one a line carries without drawing anything.
        EXPECT_TRUE(Contains(TextOf(row, "Right"), "index=5")) << "the tick";
        EXPECT_TRUE(Contains(TextOf(row, "Chosen"), "index=4")) << "the cross";
        const CountryData* country = missed.Country(countries->GetCountryData());
        ASSERT_NE(country, nullptr);
        // In this mode the prompt is the country's own key, so equality shows that the lookup
        // found the country asked about and the facts below belong to it.
        EXPECT_EQ(country->country.key, missed.question.prompt);
        EXPECT_TRUE(Contains(TextOf(row, "Facts"), Localised(country->capitalCity.key))) << TextOf(row, "Facts");
        EXPECT_TRUE(Contains(TextOf(row, "Facts"), Localised(country->region.key))) << TextOf(row, "Facts");
        EXPECT_NE(row.GetTransform().Find("Picture"), nullptr) << "the flag";
    }
    // The wrong answer names the choice; the timeout says the time ran out.
    ASSERT_TRUE(questions[0].chosenAnswer.has_value());
    EXPECT_NE(*questions[0].chosenAnswer, questions[0].question.answer);
    EXPECT_TRUE(Contains(TextOf(*review.Row(0), "Chosen"), Localised(*questions[0].chosenAnswer)));
    // A timeout is stored as the absence of a choice, and the card's wording follows from that.
    EXPECT_FALSE(questions[1].chosenAnswer.has_value());
    EXPECT_TRUE(Contains(TextOf(*review.Row(1), "Chosen"), "Time ran out"));

    // Escape goes back to the results, shown finished at once, from where Continue goes on.
    const Engine::InputDevicePtr keyboard = Input().AddKeyboard();
    Input().Click(keyboard, "escape");
    Step(2);
    ASSERT_TRUE(IsCurrent<PostGameState>());
    Step(30);
    // `results` is still the screen from before the review. Thirty frames after Back it must
    // already be finished and show the full score.
    EXPECT_EQ(results.GetDisplayState(), PostGameScreen::DisplayState::Finished);
    EXPECT_EQ(results.CurrentScore(), static_cast<float>(InGame().GetCurrentScoreIncludingBonuses()));
    StepUntil([&] { return results.GetVisibilityState() == VisibilityState::Visible; }, 600);
    // The buttons get the same 40 frames as in PlayCurrencyGame() before the tap.
    Step(40);
    Tap(results.continueButton->GetTransform());
    EXPECT_FALSE(IsCurrent<PostGameState>());
}

TEST_F(ReviewScreenTest, PractiseTheseAsksOnlyTheMissedQuestionsAndPlayAfterwardsAsksTheWholeTable) {
    ReachGameSelection();
    PostGameScreen& results = PlayCurrencyGame({2, 6});
    ReviewScreen& review = OpenReview(results);
    Tap(review.practiseButton->GetTransform());
    ASSERT_TRUE(IsCurrent<InGameState>());
    EXPECT_TRUE(InGame().isPracticeModeEnabled);

    std::set<std::string> asked;
    // Eight questions from a pool of two must repeat. Even turns are answered wrong and odd ones
    // right, so the pool is seen to hold after both kinds of answer.
    for (int i = 0; i < 8; ++i) {
        WaitForQuestion();
        const QuestionKey key = QuestionKey::Of(QuestionManager::GetCurrentQuestion());
        EXPECT_NE(std::ranges::find(noted, key), noted.end()) << key.prompt;
        asked.insert(key.prompt);
        i % 2 == 0 ? AnswerWrong() : AnswerRight();
    }
    EXPECT_EQ(asked.size(), 2u);
    // Four answers were wrong by now, so an empty list means they were left out, not that there
    // was nothing to record.
    EXPECT_TRUE(InGame().missedQuestions.empty()) << "practice records nothing";

    // Back to the pre-game screen; a game from there asks the whole table again.
    InGame().QuitToGameSelectState();
    ASSERT_TRUE(IsCurrent<PreGameState>());
    PlayFromPreGame(false);
    std::set<std::string> later;
    for (int i = 0; i < 5; ++i) {
        WaitForQuestion();
        later.insert(QuestionManager::GetCurrentQuestion().prompt);
        AnswerRight();
    }
    // Five different prompts cannot come from the two missed questions, so the restriction has
    // ended.
    EXPECT_EQ(later.size(), 5u);
}

TEST_F(ReviewScreenTest, TheListScrollsByKeysWheelAndDragAndStaysInItsRange) {
    const Engine::InputDevicePtr mouse = Input().AddMouse();
    ReachGameSelection();
    PostGameScreen& results = PlayCurrencyGame({1, 2, 3});
    ReviewScreen& review = OpenReview(results);
    ASSERT_EQ(review.RowCount(), 3u);
    // The furthest the list can move: a list 700 high in a view 500 high would scroll by 200.
    const float range = review.list->GetRect().height - review.scrollArea->viewport->GetRect().height;
    ASSERT_GT(range, 50.0f) << "three cards are taller than the view";
    EXPECT_EQ(review.ScrollOffset(), 0.0f);

    const Engine::InputDevicePtr keyboard = Input().AddKeyboard();
    // The key stays down until Release(), so each step below goes on scrolling. Six frames show
    // that movement has begun; 120 more must reach the end and stop there.
    Input().Press(keyboard, "downArrow");
    Step(6);
    const float afterSome = review.ScrollOffset();
    EXPECT_GT(afterSome, 0.0f);
    Step(120);
    EXPECT_NEAR(review.ScrollOffset(), range, 0.5f) << "held down to the end, no further";
    Input().Release(keyboard, "downArrow");
    Input().Press(keyboard, "upArrow");
    Step(120);
    Input().Release(keyboard, "upArrow");
    Step();
    EXPECT_EQ(review.ScrollOffset(), 0.0f);
    EXPECT_TRUE(IsCurrent<ReviewState>()) << "the arrows move the list, not the focus away";

    // The wheel over the list.
    const Engine::Vector2 middle = HeadlessScreens::MiddleOf(*review.scrollArea->viewport);
    // The pointer is placed one frame before the wheel turns, so the turn finds it already over
    // the list.
    Input().SetVector(mouse, "position", middle);
    Step();
    Input().SetVector(mouse, "scroll", {0, -1});
    Step();
    // The wheel is set back to zero so that later frames do not read the same turn again.
    Input().SetVector(mouse, "scroll", {0, 0});
    Step(2);
    EXPECT_GT(review.ScrollOffset(), 0.0f) << "the wheel down";
    const float afterWheel = review.ScrollOffset();

    // A finger dragging the list up by 100 pixels scrolls it further down.
    const Engine::InputDevicePtr& touchscreen = screens->Touchscreen();
    Input().TouchDown(touchscreen, 0, middle);
    Step();
    // One move of 10 pixels a frame makes a gradual drag; the last lands at middle.y + 100. Y
    // grows upwards here, so the finger goes up and the offset rises.
    for (int i = 1; i <= 10; ++i) {
        Input().TouchMove(touchscreen, 0, {middle.x, middle.y + 10.0f * static_cast<float>(i)});
        Step();
    }
    Input().TouchUp(touchscreen, 0);
    // Leaves time for any motion after the finger lifts, so the upper limit is checked on a
    // settled list.
    Step(60);
    EXPECT_GT(review.ScrollOffset(), afterWheel) << "the drag";
    EXPECT_LE(review.ScrollOffset(), range + 0.5f);
}

TEST_F(ReviewScreenTest, TheKeptQuestionsSurviveARestartAndStayBounded) {
    // 48 questions kept from earlier games: this game's three push the oldest one out.
    std::vector<MissedQuestionHistory::Entry> earlier;
    // Three questions to a game: i = 0 to 2 give game 1, and i = 47 gives 47 / 3 + 1 = 16. The
    // game played below is therefore number 17.
    for (int i = 0; i < 48; ++i) {
        MissedQuestion old;
        old.gameMode = "flags";
        // Each prompt is different, so the first kept entry shows exactly how many old ones were
        // dropped.
        old.question = {"", "Flags/F" + std::to_string(i) + ".png", "CountryData_C" + std::to_string(i)};
        earlier.push_back({static_cast<std::uint32_t>(i / 3 + 1), old});
    }
    // Written before the restart, so the next run finds the list as if earlier games had left it.
    store->SetString(MissedQuestionHistory::StoreKey, MissedQuestionHistory::ToText(earlier));
    Restart();
    ReachGameSelection();
    PlayCurrencyGame({0, 1, 2});
    ASSERT_EQ(noted.size(), 3u);

    Restart(); // a new run over the same store
    const std::vector<MissedQuestionHistory::Entry> kept = MissedQuestionHistory::Load();
    ASSERT_EQ(kept.size(), MissedQuestionHistory::MaxKept);
    // 48 old and 3 new make 51, one more than is kept, so only earlier[0] goes and earlier[1]
    // becomes the first.
    EXPECT_EQ(kept.front().question, earlier[1].question);
    for (std::size_t i = 0; i < 3; ++i) {
        // The newest entries stand at the end, in the order they were missed.
        const MissedQuestionHistory::Entry& entry = kept[MissedQuestionHistory::MaxKept - 3 + i];
        EXPECT_EQ(entry.question.question, noted[i]);
        EXPECT_EQ(entry.question.gameMode, "currency");
        EXPECT_EQ(entry.game, 17u);
    }
}

TEST_F(ReviewScreenTest, ADamagedEntryIsReportedAndKeptAsideWhileTheGameAndItsSaveGoOn) {
    // The text breaks off after "game", so it cannot be parsed as JSON at all.
    store->SetString(MissedQuestionHistory::StoreKey, "{\"version\": 1, \"missed\": [{\"game\": ");
    Restart();
    CaptureErrors();
    ReachGameSelection();
    PostGameScreen& results = PlayCurrencyGame({4, 5});
    // Taken off before the checks, so the count covers the game alone and not the loads below.
    Engine::Log::SetSink({});

    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(Contains(errors[0], "\"MissedQuestions\" cannot be read (not JSON")) << errors[0];
    const std::vector<std::string> copies = MissedQuestionHistory::DamagedCopyKeys();
    ASSERT_EQ(copies.size(), 1u);
    // The report names the key of the copy, which is how the damaged text can be found again.
    EXPECT_TRUE(Contains(errors[0], copies[0])) << errors[0];
    EXPECT_EQ(store->GetString(copies[0]), "{\"version\": 1, \"missed\": [{\"game\": ");
    // This game's misses start the new list; the game itself was counted and saved.
    const std::vector<MissedQuestionHistory::Entry> kept = MissedQuestionHistory::Load();
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].question.question, noted[0]);
    // Nothing could be read from the damaged list, so numbering starts again at 1.
    EXPECT_EQ(kept[0].game, 1u);
    EXPECT_EQ(StoredStatistics("currency").numOfGamesPlayed, 1u);
    EXPECT_EQ(OpenReview(results).RowCount(), 2u);
}

} // namespace
