#include <gtest/gtest.h>

#include <zip.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/DataAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/reflect/FieldError.h"
#include "engine/reflect/TypeRegistry.h"
#include "tests/engine/EngineTestFixture.h"
#include "tests/support/PackedContent.h"

namespace {

class Note : public Engine::DataAsset {
public:
    std::string text;
};

class NoteReader : public Engine::Behaviour {
public:
    Engine::Ref<Note> note;
};

class AssetBundleTest : public EngineTests::EngineTest {
protected:
    AssetBundleTest() {
        runtime->Types().Register<Note, Engine::DataAsset>("Tests.Note").Field("text", &Note::text);
        runtime->Types().Register<NoteReader, Engine::Behaviour>("Tests.NoteReader").Field("note", &NoteReader::note);
        content.Write("Notes/First.json", R"({"type": "Tests.Note", "text": "one"})");
        content.Write("Notes/Deeper/Second.json", R"({"type": "Tests.Note", "text": "two"})");
        content.Write("Notes/Broken.json", R"({"type": "Tests.Note", "text": 2})");
        content.Write("Scenes/Reading.json",
                      R"({"objects": [{"name": "Reader", "components": [{"type": "Tests.NoteReader", "note": {"bundle": "NOTES", "asset": "First"}}]}]})");
        content.Pack(R"({"bundles": [{"name": "notes", "folders": ["Notes"]},
                                      {"name": "reading_scenes", "scenes": ["Scenes/Reading.json"]}]})");
    }

    std::unique_ptr<Engine::AssetBundle> Open(const std::string& name, std::string* error = nullptr) {
        return Engine::AssetBundle::LoadFromFile(content.Bundle(name), error);
    }

    PackedContent content;
};

TEST_F(AssetBundleTest, LoadsDataAssetsOnceAndReleasesThemWithTheBundle) {
    std::unique_ptr<Engine::AssetBundle> bundle = Open("notes");
    ASSERT_NE(bundle, nullptr);
    EXPECT_FALSE(bundle->IsStreamedSceneAssetBundle());
    EXPECT_EQ(bundle->GetAllAssetNames(), (std::vector<std::string>{"Broken", "Deeper/Second", "First"}));
    auto* first = dynamic_cast<Note*>(bundle->LoadAsset("First"));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->text, "one");
    EXPECT_EQ(first->Name(), "First");
    EXPECT_EQ(bundle->LoadAsset("First"), first);
    EXPECT_EQ(dynamic_cast<Note*>(bundle->LoadAsset("Deeper/Second"))->text, "two");
    EXPECT_EQ(bundle->LoadAsset("Missing"), nullptr);
    try {
        bundle->LoadAsset("Broken");
        ADD_FAILURE() << "loaded";
    } catch (const Engine::FieldError& error) {
        EXPECT_EQ(error.File(), content.Bundle("notes").string() + ": Broken.json");
        EXPECT_EQ(error.Field(), "text");
    }
    const Engine::Ref<Note> kept(first);
    bundle.reset();
    EXPECT_FALSE(kept);
}

TEST_F(AssetBundleTest, ASceneBundleMakesItsScenesLoadableWhileItIsOpen) {
    std::unique_ptr<Engine::AssetBundle> notes = Open("notes");
    std::unique_ptr<Engine::AssetBundle> scenes = Open("reading_scenes");
    ASSERT_NE(scenes, nullptr);
    EXPECT_TRUE(scenes->IsStreamedSceneAssetBundle());
    EXPECT_EQ(scenes->GetAllScenePaths(), (std::vector<std::string>{"Reading"}));
    EXPECT_TRUE(Engine::SceneManager::IsSceneRegistered("Reading"));

    const Engine::Scene scene = Engine::SceneManager::LoadScene("Reading", Engine::LoadSceneMode::Additive);
    Engine::GameObject* reader = Engine::GameObject::Find("Reader");
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->GetScene(), scene);
    // The reference names the bundle in another case: bundle names are compared in lower case.
    EXPECT_EQ(reader->GetComponent<NoteReader>()->note.Get(), notes->LoadAsset("First"));

    scenes.reset();
    EXPECT_FALSE(Engine::SceneManager::IsSceneRegistered("Reading"));
}

TEST_F(AssetBundleTest, AnAsynchronousSceneLoadFailsCleanlyWhenItsBundleWentAway) {
    std::unique_ptr<Engine::AssetBundle> notes = Open("notes");
    std::unique_ptr<Engine::AssetBundle> scenes = Open("reading_scenes");
    const Engine::AsyncOperationPtr load = Engine::SceneManager::LoadSceneAsync("Reading", Engine::LoadSceneMode::Additive);
    scenes.reset();
    Step();
    EXPECT_TRUE(load->IsDone());
    EXPECT_NE(load->Error(), nullptr);
    EXPECT_FALSE(Engine::SceneManager::GetSceneByName("Reading").IsValid());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("The asset bundle holding the scene Reading has been unloaded"), std::string::npos);
}

TEST_F(AssetBundleTest, ASceneReferringToABundleThatIsNotOpenFailsToBuild) {
    std::unique_ptr<Engine::AssetBundle> scenes = Open("reading_scenes");
    try {
        Engine::SceneManager::LoadScene("Reading", Engine::LoadSceneMode::Additive);
        ADD_FAILURE() << "loaded";
    } catch (const Engine::FieldError& error) {
        EXPECT_EQ(std::string(error.what()), content.Bundle("reading_scenes").string() +
                                                 ": Reading.scene: objects[0].components[0].note: the asset bundle "
                                                 "\"NOTES\" is not loaded");
    }
}

TEST_F(AssetBundleTest, RefusesMissingDamagedAndDuplicateBundles) {
    std::string error;
    EXPECT_EQ(Open("absent", &error), nullptr);
    EXPECT_EQ(error, content.Bundle("absent").string() + ": no such bundle file");

    std::unique_ptr<Engine::AssetBundle> notes = Open("notes");
    EXPECT_EQ(Engine::AssetBundle::FindLoaded("Notes"), notes.get());
    EXPECT_EQ(Open("notes", &error), nullptr);
    EXPECT_EQ(error, content.Bundle("notes").string() + ": another asset bundle called notes is already loaded");

    // A bundle cut short: its central directory is gone.
    const std::filesystem::path damaged = content.BundleFolder() / "damaged";
    std::filesystem::copy_file(content.Bundle("reading_scenes"), damaged);
    std::filesystem::resize_file(damaged, std::filesystem::file_size(damaged) - 30);
    EXPECT_EQ(Engine::AssetBundle::LoadFromFile(damaged, &error), nullptr);
    EXPECT_NE(error.find("not a readable bundle"), std::string::npos) << error;
}

TEST_F(AssetBundleTest, RefusesEntriesNamingPlacesOutsideTheBundle) {
    for (const char* name : {"../escape.json", "/etc/escape.json", "a/../../escape.json"}) {
        SCOPED_TRACE(name);
        const std::filesystem::path file = content.BundleFolder() / "hostile";
        std::filesystem::remove(file);
        int zipError = 0;
        zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &zipError);
        ASSERT_NE(archive, nullptr);
        static const char bytes[] = R"({"type": "Tests.Note"})";
        zip_source_t* source = zip_source_buffer(archive, bytes, sizeof bytes - 1, 0);
        ASSERT_GE(zip_file_add(archive, name, source, ZIP_FL_ENC_UTF_8), 0);
        ASSERT_EQ(zip_close(archive), 0);

        std::string error;
        EXPECT_EQ(Engine::AssetBundle::LoadFromFile(file, &error), nullptr);
        EXPECT_EQ(error, file.string() + ": the entry \"" + name + "\" names a place outside the bundle");
    }
}

} // namespace
