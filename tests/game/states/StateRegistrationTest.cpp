// The game's states are found by their full names, with their bases, so that scene data can name
// the states a screen shows in.

#include <gtest/gtest.h>

#include <string>
#include <typeindex>
#include <vector>

#include "game/states/AreYouSureState.h"
#include "game/states/NotificationState.h"
#include "game/states/PauseQuit_AreYouSureState.h"
#include "game/states/TitleState.h"
#include "tests/game/quiz/QuizTestFixture.h"

namespace {

// Looks up the game's states in the runtime's type registry by their full dotted names and checks
// which base each one has. The fixture supplies the runtime, and no state is entered or created
// here. The three base types are found first, since every later check compares against them.
class StateRegistrationTest : public QuizTestFixture {};

TEST_F(StateRegistrationTest, EveryStateIsFoundByNameAndDerivesFromItsFamily) {
    const Engine::TypeRegistry& types = runtime->Types();
    const Engine::TypeInfo* gameState = types.Find("Korvo.GameState");
    const Engine::TypeInfo* confirmation = types.Find("GameStates.AreYouSureState");
    const Engine::TypeInfo* notification = types.Find("GameStates.NotificationState");
    // The table below keeps these pointers and the loop dereferences them, so a missing base has
    // to end the test here.
    ASSERT_TRUE(gameState && confirmation && notification);
    struct Case {
        const char* name;
        const Engine::TypeInfo* family;
    };
    const std::vector<Case> cases = {
        {"GameStates.LoadingToFrontendState", gameState},
        {"GameStates.LoadingToBackendState", gameState},
        {"GameStates.TitleState", gameState},
        {"GameStates.NeutralUserAgeRequestState", gameState},
        {"GameStates.GameSelectState", gameState},
        {"GameStates.RegionSelectState", gameState},
        {"GameStates.PreGameState", gameState},
        {"GameStates.OptionsState", gameState},
        {"GameStates.ProfileState", gameState},
        {"GameStates.InfoState", gameState},
        {"GameStates.InGameState", gameState},
        {"GameStates.PauseState", gameState},
        {"GameStates.PostGameState", gameState},
        {"GameStates.DailyScoreTargetState", gameState},
        {"GameStates.ReviewState", gameState},
        {"GameStates.DataCollectionRequest_AreYouSureState", confirmation},
        {"GameStates.PersonalisedAdvertisements_AreYouSureState", confirmation},
        {"GameStates.ResetHighScores_AreYouSureState", confirmation},
        {"GameStates.DeleteCollectedData_AreYouSureState", confirmation},
        {"GameStates.PauseRestart_AreYouSureState", confirmation},
        {"GameStates.PauseQuit_AreYouSureState", confirmation},
        {"GameStates.LoadingError_NotificationState", notification},
        {"GameStates.AddNewPlayerError_NotificationState", notification},
    };
    for (const Case& c : cases) {
        const Engine::TypeInfo* state = types.Find(c.name);
        // Ends the test at the first unknown name, because the next checks dereference the result.
        ASSERT_NE(state, nullptr) << c.name;
        EXPECT_TRUE(state->IsOrDerivesFrom(*c.family)) << c.name;
        // For the plain states this repeats the check above. For the confirmations and
        // notifications it also shows that their own base derives from the general one.
        EXPECT_TRUE(state->IsOrDerivesFrom(*gameState)) << c.name;
    }
    // A negative case, without which a registry that answered yes to every question would pass.
    // The lookup cannot be null, as the loop has already found this name.
    EXPECT_FALSE(types.Find("GameStates.TitleState")->IsOrDerivesFrom(*confirmation));
    // Compares addresses: looking a state up by its C++ type and by its name must give the same
    // registry entry, not two equal ones.
    EXPECT_EQ(types.Find<GameStates::PauseQuit_AreYouSureState>(), types.Find("GameStates.PauseQuit_AreYouSureState"));
}

} // namespace
