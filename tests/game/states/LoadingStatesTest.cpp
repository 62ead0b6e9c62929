/*
 * Boots the game over its built content and checks which scenes, tables and bundles are there
 * after start-up, after the load into play, and when a bundle is missing or damaged. The fixture
 * steps frames until a wanted state is current and collects error lines through a log sink of its
 * own. The sink, the content root and the loaded tables are shared by the whole process, so they
 * are set before the boot and put back afterwards. Tests call Boot first, then PlayFromTitle with
 * a game mode if they need the in-game load.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "framework/core/GameStateSystem.h"
#include "framework/language/Localisation.h"
#include "framework/loading/Libraries.h"
#include "framework/loading/LoadingSystem.h"
#include "game/globe/GlobeCameraMovement.h"
#include "game/quiz/CapitalCities.h"
#include "game/quiz/ChinaRegionDataLibrary.h"
#include "game/quiz/CountryDataLibrary.h"
#include "game/quiz/FranceRegionDataLibrary.h"
#include "game/quiz/GermanyRegionDataLibrary.h"
#include "game/quiz/Globe.h"
#include "game/quiz/IndiaRegionDataLibrary.h"
#include "game/quiz/ItalyRegionDataLibrary.h"
#include "game/quiz/LandmarksDataLibrary.h"
#include "game/quiz/PeopleDataLibrary.h"
#include "game/quiz/QuestionManager.h"
#include "game/quiz/RussiaRegionDataLibrary.h"
#include "game/quiz/SwitzerlandRegionDataLibrary.h"
#include "game/quiz/UKRegionDataLibrary.h"
#include "game/quiz/USARegionDataLibrary.h"
#include "game/states/InGameState.h"
#include "game/states/LoadingError_NotificationState.h"
#include "game/states/LoadingToBackendState.h"
#include "game/states/LoadingToFrontendState.h"
#include "game/states/TitleState.h"
#include "tests/game/services/GameServicesFixture.h"

namespace {

using Strings = std::vector<std::string>;

// The game booted over the built content root (or a copy of it whose bundles a test damages).
class LoadingStatesTest : public GameServicesFixture {
protected:
    LoadingStatesTest() : contentCopy("zemlo-content") {
        // Replaces the sink for the length of the test. Lines below the error level are dropped,
        // not handed on to the previous sink.
        previousSink = Engine::Log::SetSink([this](Engine::Log::Level level, std::string_view line) {
            if (level == Engine::Log::Level::Error) {
                // Makes a string of its own from the view, whose characters need not outlive the
                // call.
                logged.emplace_back(line);
            }
        });
        Korvo::Language::Localisation::ResetForTests();
        Korvo::Loading::Libraries::ResetForTests();
        Engine::Application::SetContentRoot(ZEMLO_CONTENT_ROOT);
    }

    ~LoadingStatesTest() override {
        // The in-game state listens to the quiz's class-wide events while current.
        if (runtime && States().CurrentGameState() == &States().GetState<GameStates::InGameState>()) {
            States().ChangeState<GameStates::TitleState>();
        }
        QuestionManager::Cleanup();
        Korvo::Loading::Libraries::ResetForTests();
        runtime.reset();
        Korvo::Language::Localisation::ResetForTests();
        // Points back to the built content before the contentCopy member, and the folder it stands
        // for, is destroyed.
        Engine::Application::SetContentRoot(ZEMLO_CONTENT_ROOT);
        // Restored last, so errors logged during the teardown above still go to the logged member,
        // which lives until this body has ended.
        Engine::Log::SetSink(std::move(previousSink));
    }

    // A content root made of the built one's files, with a bundle folder of copies to damage.
    std::filesystem::path CopyContent() {
        const std::filesystem::path built = ZEMLO_CONTENT_ROOT;
        for (const auto& entry : std::filesystem::directory_iterator(built)) {
            if (entry.path().filename() != "AssetBundles") {
                // Links are enough for what the tests only read. The bundles must be real copies,
                // because cutting a file short through a link would damage the built content
                // itself.
                std::filesystem::create_symlink(entry.path(), contentCopy.Path() / entry.path().filename());
            }
        }
        // Without the recursive option this copies the files directly inside the folder, not its
        // subfolders.
        std::filesystem::copy(built / "AssetBundles", contentCopy.Path() / "AssetBundles");
        Engine::Application::SetContentRoot(contentCopy.Path());
        return contentCopy.Path() / "AssetBundles";
    }

    static Korvo::GameStateSystem& States() { return *Korvo::Systems::Get<Korvo::GameStateSystem>(); }
    template <class T>
    static bool IsCurrent() {
        // The cast yields null for a null pointer, so this is simply false while no state is
        // current. It also accepts a state derived from T.
        return dynamic_cast<T*>(States().CurrentGameState()) != nullptr;
    }

    // Steps until the state T is current (at most 300 frames); false if it never is.
    template <class T>
    bool StepUntilCurrent() {
        // The state is tested before each step, so nothing is stepped if T is already current, and
        // the stepping stops on the frame that reaches it.
        for (int i = 0; i < 300 && !IsCurrent<T>(); ++i) {
            Step();
        }
        return IsCurrent<T>();
    }

    // Names come in the order in which the scene manager holds them; the tests compare whole
    // lists, so order and duplicates count.
    static Strings OpenScenes() {
        Strings names;
        for (int i = 0; i < Engine::SceneManager::SceneCount(); ++i) {
            names.push_back(Engine::SceneManager::GetSceneAt(i).Name());
        }
        return names;
    }

    void PlayFromTitle(std::unique_ptr<GameMode> mode) {
        ASSERT_TRUE(StepUntilCurrent<GameStates::TitleState>());
        Step(3);
        // The mode has to be in place before the load starts, because it decides what is loaded:
        // the globe mode brings the Earth scene with it.
        States().GetState<GameStates::InGameState>().activeGameMode = std::move(mode);
        States().ChangeState<GameStates::LoadingToBackendState>();
        // A failed ASSERT leaves only this helper, so the caller's own checks still run
        // afterwards.
        ASSERT_TRUE(StepUntilCurrent<GameStates::InGameState>());
    }

    TemporaryDirectory contentCopy;
    Strings logged;

private:
    Engine::Log::Sink previousSink;
};

TEST_F(LoadingStatesTest, StartUpLoadsTheFrontEndAndReachesTheTitle) {
    Boot();
    // No frame has been stepped yet, so the boot itself must enter the loading state.
    EXPECT_TRUE(IsCurrent<GameStates::LoadingToFrontendState>());
    ASSERT_TRUE(StepUntilCurrent<GameStates::TitleState>());

    EXPECT_EQ(OpenScenes(), (Strings{"Start", "Globals", "SharedUI", "FrontendUI", "DynamicObjects"}));
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().Name(), "FrontendUI");
    // The tables the Globals scene lists, from the bundle it depends on.
    using Korvo::Loading::Libraries;
    const CountryDataLibrary* countries = Libraries::GetLibrary<CountryDataLibrary>();
    ASSERT_NE(countries, nullptr);
    // A lower bound leaves room for the table to grow, while an empty or truncated table still
    // fails. The other tables are checked only for being there.
    EXPECT_GT(countries->countryData.size(), 150u);
    EXPECT_NE(Libraries::GetLibrary<LandmarksDataLibrary>(), nullptr);
    EXPECT_NE(Libraries::GetLibrary<PeopleDataLibrary>(), nullptr);
    EXPECT_NE(Libraries::GetLibrary<ChinaRegionDataLibrary>(), nullptr);
    EXPECT_NE(Libraries::GetLibrary<FranceRegionDataLibrary>(), nullptr);
    EXPECT_NE(Libraries::GetLibrary<GermanyRegionDataLibrary>(), nullptr);
    EXPECT_NE(Libraries::GetLibrary<IndiaRegionDataLibrary>(), nullptr);
    EXPECT_NE(Libraries::GetLibrary<ItalyRegionDataLibrary>(), nullptr);
    EXPECT_NE(Libraries::GetLibrary<RussiaRegionDataLibrary>(), nullptr);
    EXPECT_NE(Libraries::GetLibrary<SwitzerlandRegionDataLibrary>(), nullptr);
    EXPECT_NE(Libraries::GetLibrary<UKRegionDataLibrary>(), nullptr);
    EXPECT_NE(Libraries::GetLibrary<USARegionDataLibrary>(), nullptr);
    auto& bundles = Korvo::Systems::Get<Korvo::Loading::LoadingSystem>()->GetAssetBundles();
    EXPECT_NE(bundles.FindLoaded("settings"), nullptr);
    // The loading cover went once the operation finished; the canvas it covered stays.
    EXPECT_NE(Engine::GameObject::Find("SharedCanvas"), nullptr);
    EXPECT_EQ(Engine::GameObject::Find("LoadingCover"), nullptr);
    // A good start-up must not log a single error, which is what makes the logged lines meaningful
    // in the test with damaged bundles.
    EXPECT_TRUE(logged.empty());
}

TEST_F(LoadingStatesTest, TheBackEndLoadAddsTheInGameScene) {
    Boot();
    PlayFromTitle(std::make_unique<GameModes::CapitalCities>());
    EXPECT_EQ(OpenScenes(), (Strings{"Start", "Globals", "SharedUI", "FrontendUI", "DynamicObjects", "BackendUI"}));
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().Name(), "BackendUI");
    auto& bundles = Korvo::Systems::Get<Korvo::Loading::LoadingSystem>()->GetAssetBundles();
    // The Earth's bundle must stay unloaded for a mode that shows no globe.
    EXPECT_EQ(bundles.FindLoaded("earth_scenes_earth"), nullptr);
}

TEST_F(LoadingStatesTest, TheGlobeModeAlsoLoadsTheEarth) {
    Boot();
    PlayFromTitle(std::make_unique<GameModes::Globe>());
    EXPECT_EQ(OpenScenes(),
              (Strings{"Start", "Globals", "SharedUI", "FrontendUI", "DynamicObjects", "BackendUI", "Earth"}));
    // The scene loaded last becomes the active one, here Earth in place of BackendUI.
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().Name(), "Earth");
    const Engine::GameObject* camera = Engine::GameObject::Find("Main Camera");
    ASSERT_NE(camera, nullptr);
    EXPECT_NE(camera->GetComponent<GlobeCameraMovement>(), nullptr);
}

TEST_F(LoadingStatesTest, BadBundlesShowTheLoadingErrorWhoseOkLeadsToTheTitle) {
    struct Damage {
        const char* what;
        // A plain function pointer is enough, as the lambdas in the table capture nothing.
        void (*apply)(const std::filesystem::path& bundles);
        // A fragment that one of the error lines must contain, naming both the bundle and what was
        // wrong with it.
        const char* logs;
    };
    const Damage cases[] = {
        {"a missing bundle",
         [](const std::filesystem::path& bundles) { std::filesystem::remove(bundles / "ui_screens_frontend_scenes_frontendui"); },
         "ui_screens_frontend_scenes_frontendui: no such bundle file"},
        {"a damaged bundle",
         [](const std::filesystem::path& bundles) { std::filesystem::resize_file(bundles / "settings", 100); },
         "settings: not a readable bundle"},
        {"a damaged manifest",
         [](const std::filesystem::path& bundles) { std::filesystem::resize_file(bundles / "AssetBundles", 10); },
         "AssetBundles: not a readable bundle"},
    };
    for (const Damage& damage : cases) {
        SCOPED_TRACE(damage.what);
        // Each round has to look like a fresh process. The runtime goes first, then the systems,
        // the entry point and the tables it worked with; on the first round there is no runtime to
        // drop.
        runtime.reset();
        Korvo::Systems::ResetForTests();
        EntryPoint::ResetForTests();
        Korvo::Loading::Libraries::ResetForTests();
        for (const auto& entry : std::filesystem::directory_iterator(contentCopy.Path())) {
            // Removes the links themselves and not what they point to. The folder must be empty
            // again because creating a link over an existing name fails.
            std::filesystem::remove_all(entry.path());
        }
        damage.apply(CopyContent());
        // Forgets what the previous round logged, so its message cannot satisfy this one.
        logged.clear();

        Boot();
        ASSERT_TRUE(StepUntilCurrent<GameStates::LoadingError_NotificationState>());
        bool named = false;
        for (const std::string& line : logged) {
            named = named || line.find(damage.logs) != std::string::npos;
        }
        EXPECT_TRUE(named) << (logged.empty() ? "nothing logged" : logged.front());
        // The notice must wait for the player and not give way to another state by itself within a
        // few frames.
        Step(5);
        EXPECT_TRUE(IsCurrent<GameStates::LoadingError_NotificationState>());
        States().GetState<GameStates::LoadingError_NotificationState>().OnOk();
        // Checked without a further step, so the OK action has to change the state at once.
        EXPECT_TRUE(IsCurrent<GameStates::TitleState>());
    }
}

} // namespace
