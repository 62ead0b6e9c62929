#include "game/automation/Autoplay.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "engine/core/StartupSequence.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/storage/PersistentStore.h"
#include "framework/core/GameStateSystem.h"
#include "framework/core/Systems.h"
#include "game/EntryPoint.h"
#include "game/ZemloApplication.h"
#include "game/services/PrimarySaveGame.h"
#include "game/services/ZemloSaveGame.h"
#include "game/states/GameSelectState.h"
#include "game/states/PreGameState.h"

namespace {

using Korvo::Automation::Autoplay;

// The whole game started as the program starts it, on a new data folder, stepped on the virtual
// clock with the autoplay acting before each frame.
class AutoplayTest : public ::testing::Test {
protected:
    static constexpr std::uint32_t Seed = 11;
    // Enough frames for the games asked for, with room to spare.
    static constexpr long FramesPerGame = 20000;

    AutoplayTest()
        : dataDir(std::filesystem::temp_directory_path() / ("zemlo-autoplay-" + std::to_string(::getpid()))),
          previousRoot(Engine::Application::ContentRoot()) {
        std::filesystem::remove_all(dataDir);
        Engine::Application::SetContentRoot(ZEMLO_CONTENT_ROOT);
        Korvo::Systems::ResetForTests();
        EntryPoint::ResetForTests();
        runtime = std::make_unique<Engine::Runtime>();
        store = std::make_unique<Engine::PersistentStore>(dataDir);
        store->MakeCurrent();
        frames = std::make_unique<Engine::FrameRenderer>(renderer);
        Engine::StartupSequence startup;
        ZemloApplication::Prepare(startup);
        startup.Run(ZemloApplication::FirstScene);
    }
    ~AutoplayTest() override {
        runtime->Shutdown();
        frames.reset();
        runtime.reset();
        store.reset();
        Korvo::Systems::ResetForTests();
        EntryPoint::ResetForTests();
        Engine::Application::SetContentRoot(previousRoot);
        std::filesystem::remove_all(dataDir);
    }

    // Steps until the autoplay is finished or `until` holds, at most FramesPerGame frames a game.
    template <class Until>
    void Play(Autoplay& autoplay, Until until) {
        for (long frame = 0; frame < FramesPerGame * autoplay.Games() && !autoplay.IsFinished() && !until(); ++frame) {
            autoplay.BeforeFrame();
            runtime->Step(1.0f / 60.0f);
        }
    }

    const std::filesystem::path dataDir;
    const std::filesystem::path previousRoot;
    Engine::NullRenderer renderer{{1280, 720}};
    std::unique_ptr<Engine::Runtime> runtime;
    std::unique_ptr<Engine::PersistentStore> store;
    std::unique_ptr<Engine::FrameRenderer> frames;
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
    // The checks must catch a daily score changed behind the games' back, and a mode's
    // statistics lost.
    struct Case {
        const char* name;
        void (*tamper)(ZemloSaveGame&);
        const char* reported;
    };
    const Case cases[] = {
        {"daily score", [](ZemloSaveGame& record) { record.dailyScore += 7; }, "daily score"},
        {"statistics", [](ZemloSaveGame& record) { record.gameModeSavedData->Clear(); }, "games played add up"},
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
