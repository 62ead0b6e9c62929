/*
 * Starts the game inside the test process to check the order of its systems, the state it enters
 * and what shutdown clears, then runs the built executable to check its options, exit status and
 * printed text. The in-process tests share a fixture that performs the whole start-up before a
 * test body begins and undoes it afterwards, since the systems and the entry point keep state
 * outside any one object. The executable tests need no such set-up: they go through one helper
 * that builds a shell command and collects the output. In those tests status 0 means success, 2 a
 * refused command line, setting or script, and 1 a script that failed while playing.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <unistd.h>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <typeindex>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StartupSequence.h"
#include "engine/storage/PersistentStore.h"
#include "framework/audio/AudioListenerSystem.h"
#include "framework/audio/MusicSystem.h"
#include "framework/audio/SFXSystem.h"
#include "framework/core/GameStateSystem.h"
#include "framework/input/EventSystemSystem.h"
#include "framework/input/InputSystem.h"
#include "framework/loading/LoadingSystem.h"
#include "framework/networking/NetworkSystem.h"
#include "framework/platform/PlatformSystem.h"
#include "framework/players/PlayerSystem.h"
#include "framework/quality/QualitySystem.h"
#include "game/EntryPoint.h"
#include "game/ZemloApplication.h"
#include "game/services/AchievementsSystem.h"
#include "game/services/AdvertisingSystem.h"
#include "game/services/AnalyticsSystem.h"
#include "game/services/LeaderboardsSystem.h"
#include "game/services/MobileNotificationsSystem.h"
#include "game/services/AccessibilitySystem.h"
#include "game/states/LoadingToFrontendState.h"

using Korvo::Systems;

namespace {

// A test body starts where start-up has ended: the first scene has been run and the store is
// current. Members are created in the constructor body, so their order there matters more than the
// order of the declarations.
class BootTest : public ::testing::Test {
protected:
    // The process id in the folder name keeps test processes that run at the same time apart.
    // Deleting the folder first stops a store left by an earlier process with the same id from
    // being opened again.
    BootTest() : dataDir(std::filesystem::temp_directory_path() / ("zemlo-boot-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(dataDir);
        // Both resets happen before the runtime exists as well as in the destructor, so a test
        // does not depend on what ran earlier in the same process.
        Systems::ResetForTests();
        EntryPoint::ResetForTests();
        Engine::Application::SetContentRoot(ZEMLO_CONTENT_ROOT);
        runtime = std::make_unique<Engine::Runtime>();
        store = std::make_unique<Engine::PersistentStore>(dataDir);
        store->MakeCurrent();
        Engine::StartupSequence startup;
        ZemloApplication::Prepare(startup);
        startup.Run(ZemloApplication::FirstScene);
    }
    ~BootTest() override {
        // The runtime goes first and the store second, the reverse of their creation. Without
        // these explicit resets both members would outlive the destructor body, and the folder
        // would be deleted while the store object still existed.
        runtime.reset();
        store.reset();
        Systems::ResetForTests();
        EntryPoint::ResetForTests();
        std::filesystem::remove_all(dataDir);
    }
    std::filesystem::path dataDir;
    std::unique_ptr<Engine::Runtime> runtime;
    std::unique_ptr<Engine::PersistentStore> store;
};

TEST_F(BootTest, TheSeventeenSystemsTickInTheirDesignedOrder) {
    // type_index wraps a typeid so that it can be held in a vector and compared. Comparing whole
    // vectors checks length and order together, so an added, missing or swapped system fails the
    // test.
    const std::vector<std::type_index> expected{
        typeid(Korvo::PlatformSystem),          typeid(Korvo::Loading::LoadingSystem),
        typeid(Korvo::Players::PlayerSystem),   typeid(Korvo::Audio::AudioListenerSystem),
        typeid(Korvo::GameStateSystem),         typeid(Korvo::Quality::QualitySystem),
        typeid(Korvo::NetworkSystem),           typeid(Korvo::Input::EventSystemSystem),
        typeid(Korvo::Input::InputSystem),      typeid(Korvo::Audio::MusicSystem),
        typeid(Korvo::Audio::SFXSystem),        typeid(AchievementsSystem),
        typeid(LeaderboardsSystem),             typeid(AdvertisingSystem),
        typeid(AnalyticsSystem),                typeid(MobileNotificationsSystem),
        typeid(AccessibilitySystem),
    };
    std::vector<std::type_index> actual;
    for (const Systems::SystemReference& ref : Systems::All()) {
        actual.push_back(ref.Type);
    }
    EXPECT_EQ(actual, expected);
    // The four values fall as the list goes on (…547, …537, …527, …447), so among these systems
    // the higher priority comes first.
    EXPECT_EQ(Systems::Get<Korvo::PlatformSystem>()->Priority(), 2147483547);
    EXPECT_EQ(Systems::Get<Korvo::Loading::LoadingSystem>()->Priority(), 2147483537);
    EXPECT_EQ(Systems::Get<Korvo::Players::PlayerSystem>()->Priority(), 2147483527);
    EXPECT_EQ(Systems::Get<Korvo::Audio::AudioListenerSystem>()->Priority(), 2147483447);
}

TEST_F(BootTest, StartUpEntersTheLoadingToFrontendStateAfterTheFirstScene) {
    EXPECT_TRUE(EntryPoint::IsSetup());
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().Name(), "Start");
    auto* states = Systems::Get<Korvo::GameStateSystem>();
    // Both sides are addresses, so this asks for the very state object that the system holds, not
    // merely one of the same type.
    EXPECT_EQ(states->CurrentGameState(), &states->GetState<GameStates::LoadingToFrontendState>());
    EXPECT_EQ(states->PreviousGameState(), nullptr);
    EntryPoint::OnApplicationStart();
    // The entry runs once: a second call changes nothing (the rules systems have created the
    // in-game state they listen to, but nothing has entered it).
    EXPECT_EQ(states->CurrentGameState(), &states->GetState<GameStates::LoadingToFrontendState>());
    // The current state alone could not tell a second entry into the same state from no entry at
    // all, so the previous one is checked too.
    EXPECT_EQ(states->PreviousGameState(), nullptr);
}

TEST_F(BootTest, QuittingCleansEverythingUp) {
    // 120 steps of 1/60 second make two simulated seconds, so shutdown meets a game that has been
    // running.
    for (int i = 0; i < 120; ++i) {
        runtime->Step(1.0f / 60.0f);
    }
    // The handler must be there before the shutdown; otherwise the null check after it would prove
    // nothing.
    EXPECT_NE(Systems::GetHandler(), nullptr);
    runtime->Shutdown();
    EXPECT_TRUE(Systems::All().empty());
    EXPECT_EQ(Systems::GetHandler(), nullptr);
}

// Runs the built executable; returns its exit status and what it printed.
int RunZemlo(const std::string& arguments, std::string& output) {
    // popen hands the command to a shell, so callers quote their own paths. The redirection sends
    // error output down the same pipe, which lets the tests find a message whichever stream it was
    // written to.
    const std::string command = std::string(ZEMLO_EXECUTABLE) + " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        // An exit status lies between 0 and 255, so -1 cannot be mistaken for one. It is also the
        // result when the command did not exit normally.
        return -1;
    }
    std::array<char, 256> buffer{};
    output.clear();
    // One call reads at most 255 characters, and a longer line arrives in pieces that are joined
    // here. Reading to the end before pclose lets the program finish its writing.
    while (std::fgets(buffer.data(), buffer.size(), pipe)) {
        output += buffer.data();
    }
    // pclose waits for the command and returns a wait status, not an exit status, so WIFEXITED has
    // to be asked before WEXITSTATUS means anything.
    const int status = pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ZemloExecutable, RunsHeadlessForAFixedNumberOfFramesOnEitherProfile) {
    const std::filesystem::path dataDir =
        std::filesystem::temp_directory_path() / ("zemlo-boot-" + std::to_string(::getpid()));
    // Both profiles use one data folder, so the second run starts with the store that the first
    // one left.
    for (const char* profile : {"desktop", "android"}) {
        std::string output;
        EXPECT_EQ(RunZemlo("--headless --frames 120 --platform " + std::string(profile) + " --data-dir '" +
                               dataDir.string() + "'",
                           output),
                  0)
            << output;
    }
    EXPECT_TRUE(std::filesystem::exists(dataDir / "store.sqlite")) << "the store lives in --data-dir";
    std::filesystem::remove_all(dataDir);
}

TEST(ZemloExecutable, RejectsUnknownOptionsWithTheUsage) {
    // Pairs a command line with the text its refusal must contain. The usage has to follow in each
    // case, so both are looked for.
    struct Case {
        const char* arguments;
        const char* mentions;
    };
    for (const Case& c : {Case{"--bogus", "unknown option '--bogus'"}, Case{"--headless --frames", "needs a value"},
                          Case{"--headless --frames ten", "whole number"},
                          Case{"--renderer opengl", "--renderer takes accelerated or software, not 'opengl'"},
                          Case{"--offscreen --renderer software", "use it without --headless and --offscreen"}}) {
        std::string output;
        EXPECT_EQ(RunZemlo(c.arguments, output), 2) << c.arguments;
        EXPECT_NE(output.find(c.mentions), std::string::npos) << output;
        EXPECT_NE(output.find("Usage: zemlo"), std::string::npos) << output;
    }
}

TEST(ZemloExecutable, RefusesAnUnknownRendererInTheEnvironment) {
    // The child process inherits this variable. It is removed again before the checks, so programs
    // started by later tests do not see it.
    setenv("ZEMLO_RENDERER", "fastest", 1);
    std::string output;
    const int status = RunZemlo("--frames 1", output);
    unsetenv("ZEMLO_RENDERER");
    EXPECT_EQ(status, 2) << output;
    EXPECT_NE(output.find("ZEMLO_RENDERER takes accelerated, software or auto, not 'fastest'"), std::string::npos) << output;
}

TEST(ZemloExecutable, PrintsTheBuildVersionFromTheContentRoot) {
    std::string output;
    ASSERT_EQ(RunZemlo("--version", output), 0) << output;
    // A backward search from position 0 can match only at the very start, which makes this a test
    // of how the output begins.
    EXPECT_EQ(output.rfind("Zemlo ", 0), 0u) << output;
    EXPECT_NE(output.find('.'), std::string::npos) << "version and bundle version: " << output;

    ASSERT_EQ(RunZemlo("--help", output), 0);
    EXPECT_NE(output.find("--headless"), std::string::npos);
}

TEST(ZemloExecutable, PlaysAnInputScriptOffscreenAndRejectsABadOne) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("zemlo-script-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // Returns the path already in single quotes, ready to be put into a shell command.
    const auto write = [&](const char* name, const std::string& text) {
        std::FILE* file = std::fopen((dir / name).c_str(), "w");
        std::fputs(text.c_str(), file);
        std::fclose(file);
        return "'" + (dir / name).string() + "'";
    };
    const std::string data = " --data-dir '" + (dir / "store").string() + "'";
    std::string output;
    // The screenshot is the second line of the script, which is why the headless run further down
    // is expected to complain about walk.txt:2.
    const std::string walk = write("walk.txt", "wait 20\nscreenshot " + std::string((dir / "title.png").c_str()) + "\ntap StartButton\nwait 5\n");
    EXPECT_EQ(RunZemlo("--offscreen --size 320x180 --input " + walk + data, output), 0) << output;
    EXPECT_TRUE(std::filesystem::exists(dir / "title.png")) << output;

    EXPECT_EQ(RunZemlo("--headless --input " + write("bad.txt", "wait 1\nfly away\n") + data, output), 2);
    EXPECT_NE(output.find("bad.txt:2: unknown step 'fly'"), std::string::npos) << output;
    // The script that has just passed offscreen is refused here, because a headless run draws
    // nothing to capture.
    EXPECT_EQ(RunZemlo("--headless --input " + walk + data, output), 2);
    EXPECT_NE(output.find("walk.txt:2: a screenshot needs something drawn"), std::string::npos) << output;
    // This script is well formed and fails only when the button is looked for, hence status 1 and
    // not 2.
    EXPECT_EQ(RunZemlo("--headless --input " + write("lost.txt", "tap NoSuchButton\n") + data, output), 1);
    EXPECT_NE(output.find("lost.txt:1: no control called 'NoSuchButton'"), std::string::npos) << output;
    std::filesystem::remove_all(dir);
}

} // namespace
