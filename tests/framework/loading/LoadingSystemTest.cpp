/*
 * Drives the loading system through whole operations over small packed bundles, then checks which
 * scenes and bundles remain, what the listeners heard and which callbacks ran. Each test calls
 * Start() before it touches `loading`, because that builds the runtime and sets the pointer.
 * Load() then steps frames until an operation reports, while StartAsync() serves tests that must
 * look between frames. Heard() is one static list, so a test that loads twice clears it in between
 * to see the second load's messages alone.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "framework/loading/LoadingSystem.h"
#include "tests/framework/loading/LoadingTestFixture.h"

namespace {

using Korvo::Loading::LoadingParameters;
using LoadingTests::Heard;
using LoadingTests::LoadingTest;
using Strings = std::vector<std::string>;

// Both requests share the globals bundle and scene and differ in the last entry of each list, so
// going from one to the other exercises keeping as well as unloading.
const LoadingParameters Menu{Strings{"globals_scenes", "menu_scenes"}, Strings{"Start", "Globals", "Menu"}};
const LoadingParameters Game{Strings{"globals_scenes", "game_scenes"}, Strings{"Start", "Globals", "Game"}};
// Failing asynchronous operations report this general text first and the specific message second.
// A start refused because another load is running gives its specific message alone.
const std::string Unknown = "An unknown error occurred";

TEST_F(LoadingTest, LoadsTheRequestWithItsDependenciesAndTellsEveryComponent) {
    Start();
    Outcome outcome;
    StartAsync(Menu, outcome);
    std::vector<float> progress;
    // Progress is sampled before each step, so the first sample is the value right after the start
    // and the last is the one before the finishing frame. The samples therefore stay below 100,
    // while the value read after the loop is exactly 100.
    for (int i = 0; i < 200 && outcome.successes == 0 && outcome.failures.empty(); ++i) {
        EXPECT_TRUE(loading->isCurrentlyLoading());
        progress.push_back(loading->loadingProgress);
        Step();
    }
    EXPECT_EQ(outcome.successes, 1);
    EXPECT_TRUE(outcome.failures.empty());
    EXPECT_EQ(loading->loadingProgress, 100.0f);
    EXPECT_FALSE(loading->isCurrentlyLoading());
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_GE(progress.front(), 1.0f);
    EXPECT_LT(progress.back(), 100.0f);

    EXPECT_EQ(OpenScenes(), (Strings{"Start", "Globals", "Menu", "DynamicObjects"}));
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().Name(), "Menu");
    // The scene's reference into the dependency was resolved.
    auto* reader = Engine::GameObject::Find("Reader")->GetComponent<LoadingTests::NoteReader>();
    ASSERT_TRUE(reader->note);
    EXPECT_EQ(reader->note->text, "one");
    EXPECT_EQ(loading->GetAssetBundles().LoadedAssetBundleNames(),
              (Strings{"assetbundles", "globals_scenes", "notes", "menu_scenes"}));
    // The listener on the inactive object hears too.
    EXPECT_EQ(Heard(), (Strings{"Globals.OnLoaded", "Menu.OnLoaded"}));
}

TEST_F(LoadingTest, TheNextRequestUnloadsWhatItNoLongerWantsAndKeepsWhatItShares) {
    Start();
    ASSERT_EQ(Load(Menu).successes, 1);
    // Kept for comparison: an equal handle after the second load shows that Globals stayed open
    // and was not closed and reopened under its name.
    const Engine::Scene globals = Engine::SceneManager::GetSceneByName("Globals");
    Engine::GameObject::Create("Spawned", loading->GetScenes().DynamicObjectsScene);
    Heard().clear();

    ASSERT_EQ(Load(Game).successes, 1);
    EXPECT_EQ(OpenScenes(), (Strings{"Start", "Globals", "DynamicObjects", "Game"}));
    EXPECT_EQ(Engine::SceneManager::GetSceneByName("Globals"), globals);
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().Name(), "Game");
    EXPECT_EQ(Engine::GameObject::Find("Spawned"), nullptr);
    // "notes" is not asked for, but "globals_scenes" needs it.
    EXPECT_EQ(loading->GetAssetBundles().LoadedAssetBundleNames(),
              (Strings{"assetbundles", "globals_scenes", "notes", "game_scenes"}));
    // Globals stays open through the switch, yet its listener hears OnUnload and then OnLoaded
    // again. A component in a shared scene must cope with that pair at each load.
    EXPECT_EQ(Heard(), (Strings{"Globals.OnUnload", "Menu.OnUnload", "Globals.OnLoaded", "Game.OnLoaded"}));
}

TEST_F(LoadingTest, ASecondOperationWhileOneRunsFailsAndLeavesTheFirstAlone) {
    Start();
    Outcome first;
    Outcome second;
    StartAsync(Menu, first);
    Step(2);
    StartAsync(Game, second);
    // The refusal arrives within the call, before another frame is stepped. Load() would not suit
    // here, as it waits for a success or for two failures.
    EXPECT_EQ(second.failures, (Strings{"Cannot start a new loading flow as loading is already in progress"}));
    for (int i = 0; i < 200 && first.successes == 0; ++i) {
        Step();
    }
    EXPECT_EQ(first.successes, 1);
    EXPECT_TRUE(first.failures.empty());
    EXPECT_EQ(second.successes, 0);
    EXPECT_EQ(OpenScenes(), (Strings{"Start", "Globals", "Menu", "DynamicObjects"}));
}

TEST_F(LoadingTest, AFailedOperationReportsTwiceAndANewOneThenRuns) {
    Start();
    const Outcome failed = Load(LoadingParameters{Strings{"globals_scenes", "absent"}, Strings{"Start", "Globals"}});
    EXPECT_EQ(failed.successes, 0);
    EXPECT_EQ(failed.failures, (Strings{Unknown, "An error occurred whilst loading an asset bundle: absent"}));
    // Progress ends at 100 after a failure too, so it tells that the operation is over, not that
    // it succeeded.
    EXPECT_EQ(loading->loadingProgress, 100.0f);
    EXPECT_FALSE(loading->isCurrentlyLoading());
    ASSERT_FALSE(logged.empty());
    EXPECT_EQ(logged.back(), content.Bundle("absent").string() + ": no such bundle file");

    const Outcome recovered = Load(Menu);
    EXPECT_EQ(recovered.successes, 1);
    EXPECT_TRUE(recovered.failures.empty());
    EXPECT_EQ(OpenScenes(), (Strings{"Start", "Globals", "Menu", "DynamicObjects"}));
}

struct BadRequest {
    const char* what;
    LoadingParameters settings;
    std::string message;
};

TEST_F(LoadingTest, BadRequestsAndBadContentEndInTheFailureCallback) {
    Start();
    // Cutting a copy of a good bundle to 40 bytes gives a file that exists but cannot be loaded,
    // which is another route to failure than an absent file.
    const std::filesystem::path damaged = content.BundleFolder() / "damaged_scenes";
    std::filesystem::copy_file(content.Bundle("menu_scenes"), damaged);
    std::filesystem::resize_file(damaged, 40);
    // A single list given to LoadingParameters holds the scenes and leaves the bundles empty. That
    // fails here, with a bundle folder present; the same form succeeds in
    // WithoutABundleFolderOnlyScenesAreLoaded.
    const BadRequest cases[] = {
        {"no bundles", LoadingParameters{Strings{"Start"}}, "No bundles to load provided"},
        {"no scenes", LoadingParameters{Strings{"menu_scenes"}, Strings{}}, "No scenes to load"},
        {"a damaged bundle", LoadingParameters{Strings{"damaged_scenes"}, Strings{"Start"}},
         "An error occurred whilst loading an asset bundle: damaged_scenes"},
        {"a bundle name leaving the folder", LoadingParameters{Strings{"../root/AssetBundles/notes"}, Strings{"Start"}},
         "An error occurred whilst loading an asset bundle: ../root/AssetBundles/notes"},
        {"a missing scene", LoadingParameters{Strings{"menu_scenes"}, Strings{"Start", "Nowhere"}},
         "Scene 'Nowhere' couldn't be loaded because it has not been registered"},
        {"a scene naming an unknown type", LoadingParameters{Strings{"broken_scenes"}, Strings{"Start", "Broken"}},
         content.Bundle("broken_scenes").string() +
             ": Broken.scene: objects[0].components[0].type: \"Tests.Missing\" is not a registered type"},
    };
    // The rows run on one system, so each also shows that the failure before it left the system
    // free for another operation.
    for (const BadRequest& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome outcome = Load(c.settings);
        EXPECT_EQ(outcome.successes, 0);
        EXPECT_EQ(outcome.failures, (Strings{Unknown, c.message}));
        EXPECT_FALSE(loading->isCurrentlyLoading());
    }
    EXPECT_FALSE(Engine::SceneManager::GetSceneByName("Broken").IsValid());
    EXPECT_EQ(Load(Menu).successes, 1);
}

TEST_F(LoadingTest, ARequestWhoseScenesAreAllOpenStillActivatesAndBroadcasts) {
    Start();
    ASSERT_EQ(Load(Menu).successes, 1);
    const Engine::Scene menu = Engine::SceneManager::GetSceneByName("Menu");
    // Moves the active scene away from Menu; otherwise Menu would be active already and the later
    // check would show nothing.
    Engine::SceneManager::SetActiveScene(Engine::SceneManager::GetSceneByName("Globals"));
    Heard().clear();

    ASSERT_EQ(Load(Menu).successes, 1);
    EXPECT_EQ(Engine::SceneManager::GetSceneByName("Menu"), menu);
    EXPECT_EQ(Engine::SceneManager::GetActiveScene(), menu);
    EXPECT_EQ(Heard(), (Strings{"Globals.OnUnload", "Menu.OnUnload", "Globals.OnLoaded", "Menu.OnLoaded"}));
}

TEST_F(LoadingTest, BundleNamesInAnyCaseAreOneBundle) {
    Start();
    const Outcome outcome =
        Load(LoadingParameters{Strings{"Globals_Scenes", "globals_scenes", "GLOBALS_SCENES"}, Strings{"Start", "Globals"}});
    ASSERT_EQ(outcome.successes, 1);
    // Names are folded to lower case, so three spellings leave one cache entry, and a lookup in
    // yet another case finds it.
    EXPECT_EQ(loading->GetAssetBundles().LoadedAssetBundleNames(), (Strings{"assetbundles", "globals_scenes", "notes"}));
    EXPECT_NE(loading->GetAssetBundles().FindLoaded("Globals_Scenes"), nullptr);
}

TEST_F(LoadingTest, TwoRoutinesAskingForOneBundleInOneFrameShareOneLoad) {
    Start();
    auto& bundles = loading->GetAssetBundles();
    Engine::AssetBundle* first = nullptr;
    Engine::AssetBundle* second = nullptr;
    // Both requests are made before any frame is stepped. The second finds the first one's load in
    // progress despite its different case, so the list holds the name once and both callbacks
    // receive the same bundle.
    loading->StartRoutine(bundles.LoadAssetBundleAsync("menu_scenes", [&first](Engine::AssetBundle* b) { first = b; }));
    loading->StartRoutine(bundles.LoadAssetBundleAsync("MENU_SCENES", [&second](Engine::AssetBundle* b) { second = b; }));
    EXPECT_EQ(bundles.InProgressLoadingAssetBundles, (Strings{"menu_scenes"}));
    Step(10);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_TRUE(bundles.InProgressLoadingAssetBundles.empty());
    // A second file load would have been refused as a duplicate, and logged.
    EXPECT_TRUE(logged.empty());
}

TEST_F(LoadingTest, UnloadingKeepsTheStayListItsDependenciesAndTheMainBundle) {
    Start();
    auto& bundles = loading->GetAssetBundles();
    bundles.LoadAssetBundle("globals_scenes");
    bundles.LoadAssetBundle("menu_scenes");
    bundles.LoadAssetBundle("game_scenes");
    // The stay list ignores case: "Globals_Scenes" keeps globals_scenes, and with it notes, on
    // which it depends. The menu and game bundles go.
    bundles.DoAssetBundleUnloading(Strings{"Globals_Scenes"}, {5, 10});
    // A bundle is cached before the manifest and its dependencies are fetched.
    EXPECT_EQ(bundles.LoadedAssetBundleNames(), (Strings{"globals_scenes", "assetbundles", "notes"}));
    // Unloading a bundle also withdraws the registration of its scenes.
    EXPECT_FALSE(Engine::SceneManager::IsSceneRegistered("Menu"));
    bundles.DoAssetBundleUnloading(Strings{}, {5, 10});
    EXPECT_EQ(bundles.LoadedAssetBundleNames(), (Strings{"assetbundles"}));
}

TEST_F(LoadingTest, ARequestedScenePathIsMatchedByItsFileName) {
    Start();
    const Outcome outcome =
        Load(LoadingParameters{Strings{"globals_scenes"}, Strings{"Start", "Assets/Scenes/Globals.unity"}});
    ASSERT_EQ(outcome.successes, 1);
    EXPECT_EQ(OpenScenes(), (Strings{"Start", "Globals", "DynamicObjects"}));
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().Name(), "Globals");
}

TEST_F(LoadingTest, WithoutABundleFolderOnlyScenesAreLoaded) {
    std::filesystem::remove_all(content.BundleFolder());
    Start();
    Engine::SceneManager::RegisterSceneBuilder("Plain", [](Engine::Scene scene) { Engine::GameObject::Create("Thing", scene); });
    const Outcome outcome = Load(LoadingParameters{Strings{"Start", "Plain"}});
    ASSERT_EQ(outcome.successes, 1);
    EXPECT_EQ(OpenScenes(), (Strings{"Start", "Plain", "DynamicObjects"}));
    EXPECT_TRUE(loading->GetAssetBundles().LoadedAssetBundleNames().empty());
    EXPECT_EQ(loading->GetAssetBundles().LoadAssetBundle("menu_scenes"), nullptr);
}

TEST_F(LoadingTest, TheSynchronousFlowFinishesWhenItsScenesHaveArrived) {
    Start();
    int successes = 0;
    std::vector<std::string> failures;
    std::vector<std::string> steps;
    // No frame is stepped between this call and the checks, so the custom step and the success
    // callback have both run by the time it returns.
    loading->StartNewLoadOperation(
        LoadingParameters{Strings{"globals_scenes", "menu_scenes"}, Strings{"Start", "Globals", "Menu"},
                          std::vector<std::function<void()>>{[&steps] { steps.push_back("custom"); }}},
        [&successes] { ++successes; }, [&failures](const std::string& message) { failures.push_back(message); });
    EXPECT_EQ(successes, 1);
    EXPECT_TRUE(failures.empty());
    EXPECT_EQ(steps, (Strings{"custom"}));
    EXPECT_EQ(loading->loadingProgress, 100.0f);
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().Name(), "Menu");

    loading->StartNewLoadOperation(LoadingParameters{Strings{"absent"}, Strings{"Start"}}, [&successes] { ++successes; },
                                   [&failures](const std::string& message) { failures.push_back(message); });
    EXPECT_EQ(successes, 1);
    // Unlike the asynchronous flow, this one reports the specific message alone, without the
    // general text before it.
    EXPECT_EQ(failures, (Strings{"An error occurred whilst loading an asset bundle: absent"}));
}

TEST_F(LoadingTest, CustomRoutinesRunInOrderBeforeTheLoadedMessage) {
    Start();
    std::vector<std::string> steps;
    auto step = [&steps](std::string name) -> Korvo::Loading::LoadingFlowCallback {
        // The captures live in this closure, not in the coroutine's frame, so the closure must
        // outlive the wait below: `name` is read again after it. Capturing `name` by value matters
        // too, since step's parameter is gone once step returns.
        return [&steps, name]() -> Engine::Routine {
            steps.push_back(name + " begins");
            co_await Engine::NextFrame();
            steps.push_back(name + " ends");
        };
    };
    const Outcome outcome = Load(LoadingParameters{Strings{"menu_scenes"}, Strings{"Start", "Menu"},
                                                   std::vector<Korvo::Loading::LoadingFlowCallback>{step("a"), step("b")}});
    ASSERT_EQ(outcome.successes, 1);
    // Each routine is run to its end before the next starts. Run side by side, they would give "a
    // begins", "b begins" first.
    EXPECT_EQ(steps, (Strings{"a begins", "a ends", "b begins", "b ends"}));
    EXPECT_EQ(Heard(), (Strings{"Menu.OnLoaded"}));
}

} // namespace
