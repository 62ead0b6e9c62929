// The mistakes kept from earlier games, offered again after the game is closed and opened over
// the same store (RealGame): the mode's pre-game screen shows Review mistakes, which reviews
// the kept questions of that mode, Back returns to the pre-game screen and "Practise these" asks
// only those questions.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "framework/core/GameStateSystem.h"
#include "game/quiz/QuestionKey.h"
#include "game/quiz/QuestionManager.h"
#include "game/quiz/Quiz.h"
#include "game/states/GameSelectState.h"
#include "game/states/InGameState.h"
#include "game/states/PostGameState.h"
#include "game/states/PreGameState.h"
#include "game/states/ReviewState.h"
#include "game/states/TitleState.h"
#include "game/ui/GameSelectScreen.h"
#include "game/ui/PreGameScreen.h"
#include "game/ui/ReviewScreen.h"
#include "game/ui/TitleScreen.h"
#include "tests/support/RealGame.h"

namespace {

using namespace GameStates;
using Zemlo::UI::PreGameScreen;
using Zemlo::UI::ReviewScreen;

// Plays the real game from title to review through one fixture, calling the state objects for most
// moves and tapping real buttons where the review flow itself is under test. A currency game is
// lost on purpose, and the keys of its missed questions become the reference that both the review
// after the restart and the practice game are compared with. The helpers depend on the current
// state: OpenPreGame starts at the title, and MissUntilTheEnd starts at the pre-game state that
// OpenPreGame leaves behind.
class KeptMistakesTest : public ::testing::Test {
protected:
    // Members are built before this body runs, so game is ready here although it is declared last.
    KeptMistakesTest() { game.SkipFirstStartQuestions(); }

    // A fatal assertion in a helper ends only the helper, so after a timeout the calling test goes
    // on with the failure recorded.
    void StepUntil(const std::function<bool()>& done) { ASSERT_TRUE(game.StepUntil(done, 3000)); }
    static InGameState& InGame() { return RealGame::States().GetState<InGameState>(); }

    // From the title to the mode's pre-game screen, shown.
    PreGameScreen& OpenPreGame(const std::string& guid) {
        game.ShowScreen<Zemlo::UI::TitleScreen>(600);
        RealGame::States().GetState<TitleState>().ProceedToNextState();
        game.ShowScreen<Zemlo::UI::GameSelectScreen>(600);
        RealGame::States().GetState<GameSelectState>().ProceedToNextState(guid);
        // EXPECT rather than ASSERT, because GoogleTest's fatal assertions need a function that
        // returns void.
        EXPECT_TRUE(RealGame::IsCurrent<PreGameState>());
        return game.ShowScreen<PreGameScreen>(600);
    }

    // A game of the mode answered wrongly until it ends, noting the questions missed.
    std::vector<QuestionKey> MissUntilTheEnd() {
        std::vector<QuestionKey> missed;
        RealGame::States().GetState<PreGameState>().ProceedToNextState(false);
        game.StepUntil([] { return RealGame::IsCurrent<InGameState>(); }, 3000);
        while (RealGame::IsCurrent<InGameState>()) {
            // Waits for either outcome, since the last wrong answer ends the game and no further
            // question comes. The state is tested first, so the quiz state is read only while the
            // game is still running.
            game.StepUntil([] { return !RealGame::IsCurrent<InGameState>() || InGame().GetQuizState() == QuizState::WaitingForUserResponse; },
                           3000);
            if (!RealGame::IsCurrent<InGameState>()) {
                break;
            }
            // Noted before answering, because the current question may change once the answer is
            // in.
            missed.push_back(QuestionKey::Of(QuestionManager::GetCurrentQuestion()));
            // One past the correct index, wrapped to stay in range: with four answers, a correct
            // index of 3 gives 0. It differs from the correct one whenever there is more than one
            // answer.
            InGame().AnswerButtonPressed((QuestionManager::GetCurrentQuestion().correctAnswerIndex + 1) % Quiz::NumOfAnswersToGenerate);
            game.StepUntil([] { return !RealGame::IsCurrent<InGameState>() || InGame().GetQuizState() != QuizState::ShowingAnswer; }, 3000);
        }
        EXPECT_TRUE(RealGame::IsCurrent<PostGameState>());
        return missed;
    }

    // Keeps the order in which ReviewState holds the questions, so comparing the result with the
    // missed list checks order as well as content.
    static std::vector<QuestionKey> Reviewed() {
        std::vector<QuestionKey> keys;
        for (const MissedQuestion& missed : RealGame::States().GetState<ReviewState>().questions) {
            keys.push_back(missed.question);
        }
        return keys;
    }

    RealGame game{"zemlo-kept-mistakes"};
};

TEST_F(KeptMistakesTest, AfterARestartThePreGameScreenReviewsAndPractisesTheModesKeptMistakes) {
    {
        // The block limits this reference to the first run, so it cannot be used by mistake after
        // the restart.
        PreGameScreen& preGame = OpenPreGame("currency");
        EXPECT_FALSE(preGame.reviewButton->GetGameObject().ActiveSelf()) << "nothing is kept yet";
    }
    const std::vector<QuestionKey> missed = MissUntilTheEnd();
    // Each miss costs one life, so the game must end after exactly as many questions as there were
    // lives.
    ASSERT_EQ(missed.size(), static_cast<std::size_t>(Quiz::DefaultNumberOfLives));

    game.Restart();
    {
        // Another mode has nothing kept.
        PreGameScreen& preGame = OpenPreGame("flags");
        EXPECT_FALSE(preGame.reviewButton->GetGameObject().ActiveSelf());
        // Two steps back, through game selection to the title, because OpenPreGame can start only
        // from there.
        RealGame::States().GetState<PreGameState>().GoBackToPreviousState();
        RealGame::States().GetState<GameSelectState>().GoBackToPreviousState();
        StepUntil([] { return RealGame::IsCurrent<TitleState>(); });
    }
    PreGameScreen& preGame = OpenPreGame("currency");
    ASSERT_TRUE(preGame.reviewButton->GetGameObject().ActiveInHierarchy());
    game.Screens().Tap(preGame.reviewButton->GetTransform());
    StepUntil([] { return RealGame::IsCurrent<ReviewState>(); });
    ReviewScreen& review = game.ShowScreen<ReviewScreen>(600);
    EXPECT_EQ(Reviewed(), missed);
    EXPECT_EQ(review.RowCount(), missed.size());

    // Back returns to the pre-game screen, which offers the review again.
    game.Screens().Tap(review.backButton->GetTransform());
    StepUntil([] { return RealGame::IsCurrent<PreGameState>(); });
    PreGameScreen& again = game.ShowScreen<PreGameScreen>(600);
    ASSERT_TRUE(again.reviewButton->GetGameObject().ActiveInHierarchy());

    // "Practise these" asks only the kept questions, in practice.
    game.Screens().Tap(again.reviewButton->GetTransform());
    StepUntil([] { return RealGame::IsCurrent<ReviewState>(); });
    game.Screens().Tap(game.ShowScreen<ReviewScreen>(600).practiseButton->GetTransform());
    ASSERT_TRUE(RealGame::IsCurrent<InGameState>());
    EXPECT_TRUE(InGame().isPracticeModeEnabled);
    std::vector<QuestionKey> asked;
    // There must be at least as many rounds as missed questions, or the final count could not be
    // reached; the extra rounds show that nothing else is mixed in later.
    for (int i = 0; i < 6; ++i) {
        StepUntil([] { return InGame().GetQuizState() == QuizState::WaitingForUserResponse; });
        const QuestionKey key = QuestionKey::Of(QuestionManager::GetCurrentQuestion());
        EXPECT_NE(std::ranges::find(missed, key), missed.end()) << key.answer;
        // Repeats are expected over six rounds, so each key is collected once. The size comparison
        // after the loop therefore also relies on the missed questions being distinct.
        if (std::ranges::find(asked, key) == asked.end()) {
            asked.push_back(key);
        }
        InGame().AnswerButtonPressed(QuestionManager::GetCurrentQuestion().correctAnswerIndex);
        StepUntil([] { return InGame().GetQuizState() != QuizState::ShowingAnswer; });
    }
    EXPECT_EQ(asked.size(), missed.size()) << "every kept question comes up";
}

} // namespace
