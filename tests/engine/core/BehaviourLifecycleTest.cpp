#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "tests/engine/EngineTestFixture.h"

namespace {

using namespace EngineTests;
using Engine::GameObject;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using BehaviourLifecycleTest = EngineTest;

TEST_F(BehaviourLifecycleTest, AwakeAndOnEnableRunAtAddComponentAndStartBeforeTheFirstUpdateOfTheNextStep) {
    AddProbe("A", "a");
    EXPECT_THAT(journal.Take(), ElementsAre("a.Awake", "a.OnEnable"));

    Step();
    EXPECT_THAT(journal.Take(), ElementsAre("a.Start", "a.Update", "a.LateUpdate"));

    Step();
    EXPECT_THAT(journal.Take(), ElementsAre("a.Update", "a.LateUpdate"));
}

TEST_F(BehaviourLifecycleTest, EveryStartOfAFrameRunsBeforeItsFirstUpdate) {
    AddProbe("A", "a");
    AddProbe("B", "b");
    journal.Take();

    Step();

    EXPECT_THAT(journal.Take(),
                ElementsAre("a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"));
}

TEST_F(BehaviourLifecycleTest, ABehaviourAddedDuringUpdateStartsInTheNextFrame) {
    Probe& a = AddProbe("A", "a");
    a.onUpdate = [this](Probe& self) {
        if (Engine::Time::FrameCount() == 1) {
            self.GetGameObject().AddComponent<Probe>(journal, "b");
        }
    };
    journal.Take();

    Step();
    EXPECT_THAT(journal.Take(), ElementsAre("a.Start", "a.Update", "b.Awake", "b.OnEnable", "a.LateUpdate"));

    Step();
    EXPECT_THAT(journal.Take(), ElementsAre("b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"));
}

TEST_F(BehaviourLifecycleTest, ABehaviourAddedBeforeTheUpdateStepStartsInThatSameFrame) {
    int marker = 0;
    Engine::PlayerLoop::Add(Engine::PlayerLoopPhase::PreUpdate, &marker, [this] {
        if (!GameObject::Find("Late")) {
            AddProbe("Late", "late");
        }
    });

    Step();

    EXPECT_THAT(journal.Take(), ElementsAre("late.Awake", "late.OnEnable", "late.Start", "late.Update",
                                            "late.LateUpdate"));
}

TEST_F(BehaviourLifecycleTest, DisablingAndEnablingRunOnDisableAndOnEnableOnceEachAndPauseUpdates) {
    Probe& a = AddProbe("A", "a");
    Step();
    journal.Take();

    a.SetEnabled(false);
    a.SetEnabled(false);
    EXPECT_THAT(journal.Take(), ElementsAre("a.OnDisable"));
    EXPECT_FALSE(a.IsActiveAndEnabled());

    Step();
    EXPECT_THAT(journal.Take(), IsEmpty());

    a.SetEnabled(true);
    a.SetEnabled(true);
    EXPECT_THAT(journal.Take(), ElementsAre("a.OnEnable"));
    EXPECT_TRUE(a.IsActiveAndEnabled());

    Step();
    EXPECT_THAT(journal.Take(), ElementsAre("a.Update", "a.LateUpdate"));
}

TEST_F(BehaviourLifecycleTest, EnablingABehaviourOfAnInactiveObjectWaitsForTheObject) {
    Probe& a = AddProbe("A", "a");
    a.SetEnabled(false);
    a.GetGameObject().SetActive(false);
    journal.Take();

    a.SetEnabled(true);
    EXPECT_THAT(journal.Take(), IsEmpty());
    EXPECT_FALSE(a.IsActiveAndEnabled());

    a.GetGameObject().SetActive(true);
    EXPECT_THAT(journal.Take(), ElementsAre("a.OnEnable"));
}

TEST_F(BehaviourLifecycleTest, ABehaviourDisabledInItsAwakeIsNotEnabledNorStarted) {
    AddProbe("A", "a");
    GameObject& b = GameObject::Create("B");
    b.SetActive(false);
    Probe& probe = b.AddComponent<Probe>(journal, "b");
    probe.onAwake = [](Probe& self) { self.SetEnabled(false); };
    journal.Take();

    b.SetActive(true);
    Step();

    EXPECT_THAT(journal.Take(), ElementsAre("b.Awake", "a.Start", "a.Update", "a.LateUpdate"));
}

TEST_F(BehaviourLifecycleTest, DeactivatingAParentDisablesTheBehavioursOfItsWholeHierarchy) {
    GameObject& parent = GameObject::Create("Parent");
    GameObject& child = GameObject::Create("Child", parent.GetTransform());
    GameObject& grandchild = GameObject::Create("Grandchild", child.GetTransform());
    parent.AddComponent<Probe>(journal, "parent");
    child.AddComponent<Probe>(journal, "child");
    grandchild.AddComponent<Probe>(journal, "grandchild");
    Step();
    journal.Take();

    parent.SetActive(false);
    EXPECT_THAT(journal.Take(), ElementsAre("parent.OnDisable", "child.OnDisable", "grandchild.OnDisable"));
    EXPECT_FALSE(grandchild.ActiveInHierarchy());
    EXPECT_TRUE(grandchild.ActiveSelf());

    Step();
    EXPECT_THAT(journal.Take(), IsEmpty());

    parent.SetActive(true);
    EXPECT_THAT(journal.Take(), ElementsAre("parent.OnEnable", "child.OnEnable", "grandchild.OnEnable"));
}

TEST_F(BehaviourLifecycleTest, AChildInactiveByItselfStaysSilentWhileItsParentIsToggled) {
    GameObject& parent = GameObject::Create("Parent");
    GameObject& child = GameObject::Create("Child", parent.GetTransform());
    parent.AddComponent<Probe>(journal, "parent");
    child.AddComponent<Probe>(journal, "child");
    child.SetActive(false);
    journal.Take();

    parent.SetActive(false);
    parent.SetActive(true);
    EXPECT_THAT(journal.Take(), ElementsAre("parent.OnDisable", "parent.OnEnable"));

    parent.SetActive(false);
    child.SetActive(true); // still inactive in the hierarchy
    EXPECT_THAT(journal.Take(), ElementsAre("parent.OnDisable"));
    parent.SetActive(true);
    EXPECT_THAT(journal.Take(), ElementsAre("parent.OnEnable", "child.OnEnable"));
}

TEST_F(BehaviourLifecycleTest, ABehaviourAddedToAnInactiveObjectAwakesWhenTheObjectIsActivated) {
    GameObject& parent = GameObject::Create("Parent");
    parent.SetActive(false);
    GameObject& child = GameObject::Create("Child", parent.GetTransform());
    parent.AddComponent<Probe>(journal, "parent");
    child.AddComponent<Probe>(journal, "child");
    Step();
    EXPECT_THAT(journal.Take(), IsEmpty());

    parent.SetActive(true);
    EXPECT_THAT(journal.Take(), ElementsAre("parent.Awake", "parent.OnEnable", "child.Awake", "child.OnEnable"));

    Step();
    EXPECT_THAT(journal.Take(), ElementsAre("parent.Start", "child.Start", "parent.Update", "child.Update",
                                            "parent.LateUpdate", "child.LateUpdate"));

    parent.SetActive(false);
    parent.SetActive(true);
    EXPECT_THAT(journal.Take(), ElementsAre("parent.OnDisable", "child.OnDisable", "parent.OnEnable",
                                            "child.OnEnable"));
}

TEST_F(BehaviourLifecycleTest, SceneBuilderObjectsAwakeOnlyOnceTheWholeSceneExists) {
    GameObject* foundByFirst = nullptr;
    std::vector<std::string> seenWhileBuilding;
    Engine::SceneManager::RegisterSceneBuilder("Level", [&](Engine::Scene level) {
        Probe& first = GameObject::Create("First", level).AddComponent<Probe>(journal, "first");
        first.onAwake = [&](Probe&) { foundByFirst = GameObject::Find("Second"); };
        GameObject& second = GameObject::Create("Second", level);
        second.AddComponent<Probe>(journal, "second");
        GameObject::Create("Child", second.GetTransform()).AddComponent<Probe>(journal, "child");
        seenWhileBuilding = journal.Take();
    });
    Engine::SceneManager::SceneLoaded().Add(
        [this](Engine::Scene loaded, Engine::LoadSceneMode) { journal.Write("loaded " + loaded.Name()); });

    Engine::SceneManager::LoadScene("Level", Engine::LoadSceneMode::Additive);

    EXPECT_THAT(seenWhileBuilding, IsEmpty());
    ASSERT_NE(foundByFirst, nullptr);
    EXPECT_EQ(foundByFirst->Name(), "Second");
    EXPECT_THAT(journal.Take(), ElementsAre("first.Awake", "first.OnEnable", "second.Awake", "second.OnEnable",
                                            "child.Awake", "child.OnEnable", "loaded Level"));
}

TEST_F(BehaviourLifecycleTest, AnObjectTheBuilderLeavesInactiveIsNotAwoken) {
    Engine::SceneManager::RegisterSceneBuilder("Level", [this](Engine::Scene level) {
        GameObject& hidden = GameObject::Create("Hidden", level);
        hidden.AddComponent<Probe>(journal, "hidden");
        hidden.SetActive(false);
        GameObject::Create("Shown", level).AddComponent<Probe>(journal, "shown");
    });

    Engine::SceneManager::LoadScene("Level", Engine::LoadSceneMode::Additive);
    EXPECT_THAT(journal.Take(), ElementsAre("shown.Awake", "shown.OnEnable"));

    GameObject* hidden = Engine::SceneManager::GetSceneByName("Level").GetRootGameObjects().front();
    hidden->SetActive(true);
    EXPECT_THAT(journal.Take(), ElementsAre("hidden.Awake", "hidden.OnEnable"));
}

TEST_F(BehaviourLifecycleTest, AnObjectTheBuilderKeepsAcrossLoadsIsAwokenWithTheScene) {
    Engine::SceneManager::RegisterSceneBuilder("Level", [this](Engine::Scene level) {
        GameObject& keeper = GameObject::Create("Keeper", level);
        keeper.AddComponent<Probe>(journal, "keeper");
        Engine::SceneManager::DontDestroyOnLoad(keeper);
    });

    Engine::SceneManager::LoadScene("Level");

    EXPECT_THAT(journal.Take(), ElementsAre("keeper.Awake", "keeper.OnEnable"));
    Step();
    EXPECT_THAT(journal.Take(), ElementsAre("keeper.Start", "keeper.Update", "keeper.LateUpdate"));
}

TEST_F(BehaviourLifecycleTest, AnObjectKeptAcrossLoadsByAnEarlierObjectsAwakeIsStillAwoken) {
    Engine::SceneManager::RegisterSceneBuilder("Level", [this](Engine::Scene level) {
        Probe& first = GameObject::Create("First", level).AddComponent<Probe>(journal, "first");
        first.onAwake = [](Probe&) { Engine::SceneManager::DontDestroyOnLoad(*GameObject::Find("Second")); };
        GameObject::Create("Second", level).AddComponent<Probe>(journal, "second");
    });

    Engine::SceneManager::LoadScene("Level");

    EXPECT_THAT(journal.Take(), ElementsAre("first.Awake", "first.OnEnable", "second.Awake", "second.OnEnable"));
}

TEST_F(BehaviourLifecycleTest, AnExceptionFromAHookIsLoggedAndTheFrameGoesOn) {
    Probe& failing = AddProbe("Failing", "failing");
    failing.onUpdate = [](Probe&) { throw std::runtime_error("update broke"); };
    failing.onStart = [](Probe&) { throw std::runtime_error("start broke"); };
    AddProbe("Healthy", "healthy");
    journal.Take();

    Step();
    EXPECT_THAT(journal.Take(), ElementsAre("failing.Start", "healthy.Start", "failing.Update", "healthy.Update",
                                            "failing.LateUpdate", "healthy.LateUpdate"));
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_THAT(errors[0], HasSubstr("start broke"));
    EXPECT_THAT(errors[0], HasSubstr("Failing"));
    EXPECT_THAT(errors[1], HasSubstr("update broke"));

    Step();
    EXPECT_THAT(journal.Take(), ElementsAre("failing.Update", "healthy.Update", "failing.LateUpdate",
                                            "healthy.LateUpdate"));
    EXPECT_EQ(errors.size(), 3u);
}

TEST_F(BehaviourLifecycleTest, AnExceptionFromAwakeIsLoggedAndAddComponentReturns) {
    GameObject& object = GameObject::Create("A");
    object.SetActive(false);
    Probe& probe = object.AddComponent<Probe>(journal, "a");
    probe.onAwake = [](Probe&) { throw std::runtime_error("awake broke"); };

    object.SetActive(true);

    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("awake broke"));
    EXPECT_THAT(journal.Take(), ElementsAre("a.Awake", "a.OnEnable"));
}

} // namespace
