#include "game/automation/Autoplay.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/storage/PersistentStore.h"
#include "framework/core/GameStateSystem.h"
#include "framework/core/Systems.h"
#include "game/services/AccessibilitySystem.h"
#include "game/services/PrimarySaveGame.h"
#include "game/services/ZemloSaveGame.h"
#include "game/states/GameSelectState.h"
#include "game/states/PreGameState.h"
#include "tests/support/RealGame.h"

namespace {

using Korvo::Automation::Autoplay;

// The whole game started as the program starts it (RealGame), on a new data folder, stepped on
// the virtual clock with the autoplay acting before each frame.
class AutoplayTest : public ::testing::Test {
protected:
    static constexpr std::uint32_t Seed = 11;
    // Enough frames for the games asked for, with room to spare.
    static constexpr long FramesPerGame = 20000;

    // Steps until the autoplay is finished or `until` holds, at most FramesPerGame frames a game.
    template <class Until>
    void Play(Autoplay& autoplay, Until until) {
        for (long frame = 0; frame < FramesPerGame * autoplay.Games() && !autoplay.IsFinished() && !until(); ++frame) {
            autoplay.BeforeFrame();
            game.Step();
        }
    }

    RealGame game{"zemlo-autoplay"};
};

// One test, one runtime: the game's tables are loaded once a process.
TEST_F(AutoplayTest, PlaysWholeGamesWithEveryRuleKeptAndCatchesARecordThatNoLongerAddsUp) {
    {
        Autoplay autoplay(2, Seed);
        Play(autoplay, [] { return false; });
        ASSERT_FALSE(autoplay.Violation()) << *autoplay.Violation();
        EXPECT_EQ(autoplay.GamesFinished(), 2);
        EXPECT_GT(autoplay.Taps(), 0);
        EXPECT_EQ(autoplay.StateCalls(), 0) << "every step went through a control of the shown screen";
        auto* states = Korvo::Systems::Get<Korvo::GameStateSystem>();
        const Korvo::GameState* last = states->CurrentGameState();
        EXPECT_TRUE(last == &states->GetState<GameStates::GameSelectState>() ||
                    last == &states->GetState<GameStates::PreGameState>())
            << "the autoplay ends back in the selection";
    }
    // The checks must catch a daily score changed behind the games' back, a mode's statistics
    // lost, and a text size stored that the game does not use.
    struct Case {
        const char* name;
        void (*tamper)(ZemloSaveGame&);
        const char* reported;
    };
    const Case cases[] = {
        {"daily score", [](ZemloSaveGame& record) { record.dailyScore += 7; }, "daily score"},
        {"statistics", [](ZemloSaveGame& record) { record.gameModeSavedData->Clear(); }, "games played add up"},
        // A text size written to the store behind the game's back.
        {"text size",
         [](ZemloSaveGame&) {
             const int inUse = Korvo::Systems::Get<AccessibilitySystem>()->TextScalePercent();
             Engine::PersistentStore::Current().SetInt(AccessibilitySystem::TextScaleKey, inUse == 150 ? 125 : 150);
         },
         "the store holds a text size"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Autoplay autoplay(3, Seed);
        Play(autoplay, [&] { return autoplay.GamesFinished() >= 1 && autoplay.IsStoredRecordChecked(); });
        ASSERT_EQ(autoplay.GamesFinished(), 1);
        ASSERT_FALSE(autoplay.Violation()) << *autoplay.Violation();
        c.tamper(*PrimarySaveGame::GetValidated());
        Play(autoplay, [] { return false; });
        ASSERT_TRUE(autoplay.Violation());
        EXPECT_NE(autoplay.Violation()->find(c.reported), std::string::npos) << *autoplay.Violation();
        EXPECT_EQ(autoplay.Violation()->rfind("seed 11, frame ", 0), 0u) << *autoplay.Violation();
    }
}

} // namespace
