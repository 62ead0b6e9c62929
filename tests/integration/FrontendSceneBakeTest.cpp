// Scaffolding while the front end's screens are still built in code (game/ui/FrontendLayout): the
// code layout written as scene files reads back to the same objects, components and field values.
// With ZEMLO_BAKE_FRONTEND_SCENES=1 the test also writes them to content/Scenes (FrontendUI.json,
// and SharedUI.json for the dialogs every part of the game shows), after the objects those files
// hold already, ready for the switch to the files.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/assets/DataAssetStore.h"
#include "engine/assets/SceneFile.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StartupSequence.h"
#include "engine/render/SpriteSheets.h"
#include "engine/storage/PersistentStore.h"
#include "framework/core/GameStateSystem.h"
#include "framework/core/Systems.h"
#include "game/EntryPoint.h"
#include "game/ZemloApplication.h"
#include "game/states/TitleState.h"
#include "game/ui/AreYouSureScreen.h"
#include "game/ui/FrontendLayout.h"
#include "game/ui/NotificationScreen.h"
#include "game/ui/PauseScreen.h"

namespace {

using Korvo::Systems;

class FrontendSceneBakeTest : public ::testing::Test {
protected:
    FrontendSceneBakeTest()
        : dataDir(std::filesystem::temp_directory_path() / ("zemlo-scene-bake-" + std::to_string(::getpid()))),
          previousRoot(Engine::Application::ContentRoot()) {
        std::filesystem::remove_all(dataDir);
        Engine::Application::SetContentRoot(ZEMLO_CONTENT_ROOT);
        Systems::ResetForTests();
        EntryPoint::ResetForTests();
        runtime = std::make_unique<Engine::Runtime>();
        store = std::make_unique<Engine::PersistentStore>(dataDir);
        store->MakeCurrent();
        Engine::StartupSequence startup;
        ZemloApplication::Prepare(startup);
        startup.Run(ZemloApplication::FirstScene);
    }
    ~FrontendSceneBakeTest() override {
        runtime->Shutdown();
        runtime.reset();
        store.reset();
        Systems::ResetForTests();
        EntryPoint::ResetForTests();
        Engine::Application::SetContentRoot(previousRoot);
        std::filesystem::remove_all(dataDir);
    }

    // Runs `build` as the builder of a new scene `name`, the active scene meanwhile, so that the
    // objects it makes are not awake yet (as a scene file's objects before they wake).
    static void WhileBuilding(const std::string& name, const std::function<void(Engine::Scene)>& build) {
        Engine::SceneManager::RegisterSceneBuilder(name, [build](Engine::Scene scene) {
            const Engine::Scene previous = Engine::SceneManager::GetActiveScene();
            Engine::SceneManager::SetActiveScene(scene);
            build(scene);
            Engine::SceneManager::SetActiveScene(previous);
        });
        Engine::SceneManager::LoadScene(name, Engine::LoadSceneMode::Additive);
    }

    // The roots of `scene` that are (`dialogs`) or are not the dialogs every part of the game shows.
    static std::vector<Engine::GameObject*> Roots(Engine::Scene scene, bool dialogs) {
        std::vector<Engine::GameObject*> roots;
        for (Engine::GameObject* root : scene.GetRootGameObjects()) {
            const bool isDialog = root->GetComponent<Zemlo::UI::PauseScreen>() || root->GetComponent<Zemlo::UI::AreYouSureScreen>() ||
                                  root->GetComponent<Zemlo::UI::NotificationScreen>();
            if (isDialog == dialogs) {
                roots.push_back(root);
            }
        }
        return roots;
    }

    static std::string SourceFile(const std::string& name) {
        return (std::filesystem::path(ZEMLO_TESTS_SOURCE_DIR) / ".." / "content" / "Scenes" / (name + ".json")).string();
    }

    // The objects of the shipped scene file `name` followed by those of `written` (a written
    // scene), which replace the shipped objects of their names (a second bake changes nothing).
    static std::string Appended(const std::string& name, const std::string& written) {
        std::ifstream file(SourceFile(name));
        std::stringstream text;
        text << file.rdbuf();
        const Engine::JsonValue shipped = Engine::JsonValue::parse(text.str());
        const Engine::JsonValue added = Engine::JsonValue::parse(written)["objects"];
        Engine::JsonValue scene = Engine::JsonValue::object();
        scene["objects"] = Engine::JsonValue::array();
        for (const Engine::JsonValue& object : shipped["objects"]) {
            bool replaced = false;
            for (const Engine::JsonValue& addedObject : added) {
                replaced = replaced || addedObject["name"] == object["name"];
            }
            if (!replaced) {
                scene["objects"].push_back(object);
            }
        }
        for (const Engine::JsonValue& object : added) {
            scene["objects"].push_back(object);
        }
        return Engine::SceneFile::Format(scene);
    }

    std::filesystem::path dataDir;
    std::filesystem::path previousRoot;
    std::unique_ptr<Engine::Runtime> runtime;
    std::unique_ptr<Engine::PersistentStore> store;
};

TEST_F(FrontendSceneBakeTest, TheCodeLayoutWrittenAsSceneFilesReadsBackToTheSameHierarchy) {
    // The loading flow brings in the front end's bundles, which the layout's assets come from.
    auto* states = Systems::Get<Korvo::GameStateSystem>();
    for (int i = 0; i < 600 && !dynamic_cast<GameStates::TitleState*>(states->CurrentGameState()); ++i) {
        runtime->Step(1.0f / 60.0f);
    }
    ASSERT_NE(dynamic_cast<GameStates::TitleState*>(states->CurrentGameState()), nullptr);

    // The layout's sheets stay loaded while the screens are written, so that sprites name them.
    const auto sheets = Engine::SpriteSheets::LoadAll({"SpriteSheets/Interface.json", "SpriteSheets/InterfaceIcons.json",
                                                       "SpriteSheets/CountryFlagsSmall.json", "SpriteSheets/WorldMap.json"});
    // The screens as the code builds them, written before they wake.
    Engine::DataAssetStore assets;
    std::string written[2];
    std::size_t counts[2] = {0, 0};
    WhileBuilding("CodeLayout", [&](Engine::Scene scene) {
        Zemlo::UI::FrontendLayout::Build(assets);
        for (const bool dialogs : {false, true}) {
            const std::vector<Engine::GameObject*> roots = Roots(scene, dialogs);
            counts[dialogs] = roots.size();
            written[dialogs] = Engine::SceneFile::Write(roots);
        }
    });
    EXPECT_GE(counts[0], 10u);
    EXPECT_EQ(counts[1], 3u);

    const char* const names[] = {"FrontendUI", "SharedUI"};
    for (const bool dialogs : {false, true}) {
        SCOPED_TRACE(names[dialogs]);
        // Read back before waking, the file gives the same objects, components and values.
        WhileBuilding(std::string("Read") + names[dialogs], [&](Engine::Scene scene) {
            Engine::SceneFile::Instantiate(std::string(names[dialogs]) + ".json", written[dialogs], scene);
            EXPECT_EQ(Engine::SceneFile::Write(scene.GetRootGameObjects()), written[dialogs]);
        });
        if (const char* bake = std::getenv("ZEMLO_BAKE_FRONTEND_SCENES"); bake && std::string(bake) == "1") {
            const std::string text = Appended(names[dialogs], written[dialogs]);
            std::ofstream(SourceFile(names[dialogs])) << text;
        }
    }
}

} // namespace
