#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "tests/engine/EngineTestFixture.h"

namespace {

using namespace EngineTests;
using Engine::GameObject;
using Engine::LoadSceneMode;
using Engine::Ref;
using Engine::Scene;
using Engine::SceneManager;
using testing::ElementsAre;
using testing::IsEmpty;

// Two registered scenes, "Menu" and "Level", each building one root object named after it.
class SceneManagerTest : public EngineTest {
protected:
    SceneManagerTest() {
        for (const char* name : {"Menu", "Level"}) {
            SceneManager::RegisterSceneBuilder(name, [name](Scene built) { GameObject::Create(name, built); });
        }
        SceneManager::SceneLoaded().Add([this](Scene loaded, LoadSceneMode mode) {
            loads.emplace_back(loaded.Name(), mode);
        });
        SceneManager::SceneUnloaded().Add([this](Scene unloaded) { unloads.push_back(unloaded.Name()); });
    }

    std::vector<std::string> LoadedNames() {
        std::vector<std::string> names;
        for (int i = 0; i < SceneManager::SceneCount(); ++i) {
            names.push_back(SceneManager::GetSceneAt(i).Name());
        }
        return names;
    }

    std::vector<std::pair<std::string, LoadSceneMode>> loads;
    std::vector<std::string> unloads;
};

TEST_F(SceneManagerTest, ASingleLoadReplacesEveryLoadedSceneAndBecomesActive) {
    Ref<GameObject> old(GameObject::Create("Old"));
    SceneManager::LoadScene("Menu", LoadSceneMode::Additive);

    const Scene level = SceneManager::LoadScene("Level");

    EXPECT_THAT(LoadedNames(), ElementsAre("Level"));
    EXPECT_EQ(SceneManager::GetActiveScene(), level);
    EXPECT_FALSE(scene.IsLoaded());
    EXPECT_THAT(unloads, ElementsAre("Test", "Menu"));
    EXPECT_TRUE(old) << "the unloaded scene's objects go at the end of the frame";
    EXPECT_EQ(GameObject::Find("Old"), nullptr);

    Step();
    EXPECT_FALSE(old);
    EXPECT_FALSE(scene.IsValid());
    EXPECT_NE(GameObject::Find("Level"), nullptr);
}

TEST_F(SceneManagerTest, AnAdditiveLoadKeepsTheActiveScene) {
    const Scene menu = SceneManager::LoadScene("Menu", LoadSceneMode::Additive);

    EXPECT_THAT(LoadedNames(), ElementsAre("Test", "Menu"));
    EXPECT_EQ(SceneManager::GetActiveScene(), scene);
    EXPECT_EQ(menu.RootCount(), 1);
    EXPECT_EQ(GameObject::Create("New").GetScene(), scene);

    EXPECT_TRUE(SceneManager::SetActiveScene(menu));
    EXPECT_EQ(GameObject::Create("Newer").GetScene(), menu);
}

TEST_F(SceneManagerTest, SceneLoadedReportsEachLoadWithItsMode) {
    SceneManager::LoadScene("Menu", LoadSceneMode::Additive);
    SceneManager::LoadScene("Level", LoadSceneMode::Single);
    SceneManager::CreateScene("Runtime"); // made, not loaded from a builder

    EXPECT_THAT(loads, ElementsAre(std::pair{std::string("Menu"), LoadSceneMode::Additive},
                                   std::pair{std::string("Level"), LoadSceneMode::Single}));
}

TEST_F(SceneManagerTest, TheActiveSceneMovesToTheFirstLoadedWhenItIsUnloaded) {
    const Scene menu = SceneManager::LoadScene("Menu", LoadSceneMode::Additive);
    const Scene level = SceneManager::LoadScene("Level", LoadSceneMode::Additive);
    ASSERT_TRUE(SceneManager::SetActiveScene(level));

    SceneManager::UnloadSceneAsync(level);
    Step();

    EXPECT_EQ(SceneManager::GetActiveScene(), scene);
    EXPECT_FALSE(SceneManager::SetActiveScene(level));
    EXPECT_FALSE(SceneManager::SetActiveScene(SceneManager::PersistentScene()));
    EXPECT_EQ(SceneManager::GetActiveScene(), scene);
    EXPECT_TRUE(menu.IsLoaded());
}

TEST_F(SceneManagerTest, AnAsyncLoadCompletesOnTheNextFrame) {
    bool completed = false;
    Engine::AsyncOperationPtr operation = SceneManager::LoadSceneAsync("Level", LoadSceneMode::Additive);
    operation->completed.Add([&](Engine::AsyncOperation& done) { completed = done.IsDone(); });

    EXPECT_FALSE(operation->IsDone());
    EXPECT_EQ(operation->Progress(), 0.0f);
    EXPECT_FALSE(SceneManager::GetSceneByName("Level").IsValid());
    EXPECT_THAT(loads, IsEmpty());

    Step();

    EXPECT_TRUE(operation->IsDone());
    EXPECT_EQ(operation->Progress(), 1.0f);
    EXPECT_TRUE(completed);
    EXPECT_TRUE(SceneManager::GetSceneByName("Level").IsLoaded());
    EXPECT_THAT(loads, ElementsAre(std::pair{std::string("Level"), LoadSceneMode::Additive}));
}

TEST_F(SceneManagerTest, AFailingCompletionHandlerIsLoggedAndTheFrameGoesOn) {
    Ref<GameObject> doomed(GameObject::Create("Doomed"));
    Engine::Object::Destroy(doomed.Get());
    Engine::AsyncOperationPtr first = SceneManager::LoadSceneAsync("Menu", LoadSceneMode::Additive);
    first->completed.Add([](Engine::AsyncOperation&) { throw std::runtime_error("handler failed"); });
    Engine::AsyncOperationPtr second = SceneManager::LoadSceneAsync("Level", LoadSceneMode::Additive);

    EXPECT_NO_THROW(Step());

    EXPECT_TRUE(first->IsDone());
    EXPECT_TRUE(second->IsDone());
    EXPECT_THAT(LoadedNames(), ElementsAre("Test", "Menu", "Level"));
    EXPECT_FALSE(doomed);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], testing::HasSubstr("handler failed"));
}

TEST_F(SceneManagerTest, AFailingBuilderIsLoggedAndItsOperationStillCompletes) {
    SceneManager::RegisterSceneBuilder("Broken", [](Scene) { throw std::runtime_error("builder failed"); });
    Engine::AsyncOperationPtr operation = SceneManager::LoadSceneAsync("Broken", LoadSceneMode::Additive);

    EXPECT_NO_THROW(Step());

    EXPECT_TRUE(operation->IsDone());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], testing::HasSubstr("builder failed"));
}

TEST_F(SceneManagerTest, AnAsyncLoadRequestedDuringAFrameCompletesInTheFollowingOne) {
    Engine::AsyncOperationPtr operation;
    Probe& requester = AddProbe("Requester", "requester");
    requester.onUpdate = [&operation](Probe&) {
        if (!operation) {
            operation = SceneManager::LoadSceneAsync("Level");
        }
    };

    Step();
    ASSERT_TRUE(operation);
    EXPECT_FALSE(operation->IsDone());

    Step();
    EXPECT_TRUE(operation->IsDone());
}

TEST_F(SceneManagerTest, AnAsyncUnloadDestroysTheScenesObjectsAtTheEndOfThatFrame) {
    const Scene menu = SceneManager::LoadScene("Menu", LoadSceneMode::Additive);
    GameObject& root = *menu.GetRootGameObjects().front();
    GameObject::Create("Child", root.GetTransform()).AddComponent<Probe>(journal, "child");
    Ref<GameObject> rootRef(root);
    journal.Take();

    Engine::AsyncOperationPtr operation = SceneManager::UnloadSceneAsync("Menu");
    EXPECT_TRUE(menu.IsLoaded());
    EXPECT_TRUE(rootRef);

    Step();

    EXPECT_TRUE(operation->IsDone());
    EXPECT_FALSE(rootRef);
    EXPECT_FALSE(menu.IsValid());
    EXPECT_THAT(unloads, ElementsAre("Menu"));
    EXPECT_THAT(journal.Take(), ElementsAre("child.Start", "child.Update", "child.LateUpdate", "child.OnDisable",
                                            "child.OnDestroy"));
    EXPECT_THAT(LoadedNames(), ElementsAre("Test"));
}

TEST_F(SceneManagerTest, UnloadingASceneThatIsNotLoadedIsAnArgumentError) {
    EXPECT_THROW(SceneManager::UnloadSceneAsync("Menu"), Engine::ArgumentError);
    EXPECT_THROW(SceneManager::UnloadSceneAsync(Scene()), Engine::ArgumentError);
    EXPECT_THROW(SceneManager::UnloadSceneAsync(SceneManager::PersistentScene()), Engine::ArgumentError);
}

TEST_F(SceneManagerTest, ObjectsKeptAcrossLoadsSurviveASingleLoadOutsideTheSceneCount) {
    GameObject& keeper = GameObject::Create("Keeper");
    keeper.AddComponent<Probe>(journal, "keeper");
    GameObject::Create("Child", keeper.GetTransform());
    Ref<GameObject> keeperRef(keeper);
    SceneManager::DontDestroyOnLoad(keeper);
    journal.Take();

    SceneManager::LoadScene("Level");
    Step();
    SceneManager::LoadScene("Menu");
    Step();

    ASSERT_TRUE(keeperRef);
    EXPECT_EQ(keeper.GetScene(), SceneManager::PersistentScene());
    EXPECT_EQ(keeper.GetTransform().GetChild(0).GetGameObject().GetScene(), SceneManager::PersistentScene());
    EXPECT_EQ(SceneManager::PersistentScene().Name(), "DontDestroyOnLoad");
    EXPECT_THAT(LoadedNames(), ElementsAre("Menu"));
    EXPECT_EQ(GameObject::Find("Child"), &keeper.GetTransform().GetChild(0).GetGameObject());
    EXPECT_THAT(journal.Take(), ElementsAre("keeper.Start", "keeper.Update", "keeper.LateUpdate", "keeper.Update",
                                            "keeper.LateUpdate"));
}

TEST_F(SceneManagerTest, OnlyRootObjectsCanBeKeptAcrossLoads) {
    GameObject& parent = GameObject::Create("Parent");
    GameObject& child = GameObject::Create("Child", parent.GetTransform());

    EXPECT_THROW(SceneManager::DontDestroyOnLoad(child), Engine::ArgumentError);
    EXPECT_EQ(child.GetScene(), scene);
}

TEST_F(SceneManagerTest, CreateSceneMakesAnEmptyLoadedSceneAndRefusesALoadedName) {
    const Scene made = SceneManager::CreateScene("Made");

    EXPECT_TRUE(made.IsLoaded());
    EXPECT_EQ(made.RootCount(), 0);
    EXPECT_EQ(SceneManager::GetSceneByName("Made"), made);
    EXPECT_EQ(SceneManager::GetActiveScene(), scene);
    EXPECT_THROW(SceneManager::CreateScene("Test"), Engine::ArgumentError);
    EXPECT_THROW(SceneManager::CreateScene("Made"), Engine::ArgumentError);
    EXPECT_EQ(SceneManager::SceneCount(), 2);
}

TEST_F(SceneManagerTest, AnUnknownSceneNameIsAnArgumentError) {
    EXPECT_THROW(SceneManager::LoadScene("Nowhere"), Engine::ArgumentError);
    EXPECT_THROW(SceneManager::LoadSceneAsync("Nowhere"), Engine::ArgumentError);
    EXPECT_FALSE(SceneManager::IsSceneRegistered("Nowhere"));
    EXPECT_TRUE(SceneManager::IsSceneRegistered("Menu"));
    EXPECT_THAT(LoadedNames(), ElementsAre("Test"));
}

TEST_F(SceneManagerTest, RegisteringASecondBuilderForANameIsAnInvalidOperation) {
    EXPECT_THROW(SceneManager::RegisterSceneBuilder("Menu", [](Scene) {}), Engine::InvalidOperationError);
}

TEST_F(SceneManagerTest, CreatingAnObjectInASceneThatIsNotLoadedIsAnArgumentError) {
    SceneManager::LoadScene("Menu", LoadSceneMode::Additive);
    SceneManager::UnloadSceneAsync("Test");
    Step();

    EXPECT_THROW(GameObject::Create("Late", scene), Engine::ArgumentError);
    EXPECT_EQ(GameObject::Create("Kept", SceneManager::PersistentScene()).GetScene(),
              SceneManager::PersistentScene());
}

TEST(SceneManagerWithoutScenesTest, CreatingAnObjectWithNoActiveSceneIsAnInvalidOperation) {
    Engine::Runtime runtime;

    EXPECT_FALSE(SceneManager::GetActiveScene().IsValid());
    EXPECT_THROW(GameObject::Create("Orphan"), Engine::InvalidOperationError);

    const Scene only = SceneManager::CreateScene("Only");
    EXPECT_EQ(SceneManager::GetActiveScene(), only);
    SceneManager::UnloadSceneAsync(only);
    runtime.Step(Frame);
    EXPECT_THROW(GameObject::Create("Orphan"), Engine::InvalidOperationError);
}

TEST_F(SceneManagerTest, FindReturnsTheFirstObjectActiveInTheHierarchyInAnyLoadedScene) {
    GameObject& hiddenParent = GameObject::Create("HiddenParent");
    GameObject::Create("Target", hiddenParent.GetTransform());
    hiddenParent.SetActive(false);
    GameObject& inactive = GameObject::Create("Target");
    inactive.SetActive(false);

    EXPECT_EQ(GameObject::Find("Target"), nullptr);

    const Scene menu = SceneManager::LoadScene("Menu", LoadSceneMode::Additive);
    GameObject& inMenu = GameObject::Create("Target", menu.GetRootGameObjects().front()->GetTransform());
    EXPECT_EQ(GameObject::Find("Target"), &inMenu);

    GameObject& visible = GameObject::Create("Target");
    EXPECT_EQ(GameObject::Find("Target"), &visible) << "scenes are searched in load order";

    GameObject& kept = GameObject::Create("Kept");
    SceneManager::DontDestroyOnLoad(kept);
    EXPECT_EQ(GameObject::Find("Kept"), &kept);
    EXPECT_EQ(GameObject::Find("Nobody"), nullptr);
}

TEST_F(SceneManagerTest, AMovedObjectBelongsToItsNewScene) {
    const Scene menu = SceneManager::LoadScene("Menu", LoadSceneMode::Additive);
    GameObject& mover = GameObject::Create("Mover");
    GameObject& child = GameObject::Create("Child", mover.GetTransform());

    SceneManager::MoveGameObjectToScene(mover, menu);

    EXPECT_EQ(mover.GetScene(), menu);
    EXPECT_EQ(child.GetScene(), menu);
    EXPECT_EQ(menu.RootCount(), 2);
    EXPECT_EQ(scene.RootCount(), 0);
    EXPECT_THROW(SceneManager::MoveGameObjectToScene(child, scene), Engine::ArgumentError);

    SceneManager::UnloadSceneAsync(menu);
    Step();
    EXPECT_EQ(GameObject::Find("Mover"), nullptr);
}

} // namespace
