#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "tests/engine/EngineTestFixture.h"

namespace {

using namespace EngineTests;
using Engine::GameObject;
using Engine::Object;
using Engine::Ref;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

using DestroyTest = EngineTest;

// Whether `first` is in `lines` before `second`.
bool Precedes(const std::vector<std::string>& lines, const std::string& first, const std::string& second) {
    const auto a = std::find(lines.begin(), lines.end(), first);
    const auto b = std::find(lines.begin(), lines.end(), second);
    return a != lines.end() && b != lines.end() && a < b;
}

TEST_F(DestroyTest, ADestroyedObjectLivesUntilTheEndOfTheFrameThenItsRefReadsNull) {
    Probe& probe = AddProbe("A", "a");
    Ref<GameObject> object(probe.GetGameObject());
    Ref<Probe> component(probe);
    Step();
    journal.Take();

    Object::Destroy(object.Get());

    EXPECT_TRUE(object);
    EXPECT_EQ(GameObject::Find("A"), object.Get());
    EXPECT_THAT(journal.Take(), IsEmpty());

    Step();
    EXPECT_THAT(journal.Take(), ElementsAre("a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"));
    EXPECT_FALSE(object);
    EXPECT_FALSE(component);
    EXPECT_TRUE(object == nullptr);
    EXPECT_EQ(GameObject::Find("A"), nullptr);
    EXPECT_EQ(scene.RootCount(), 0);
}

TEST_F(DestroyTest, DestroyingAParentDestroysItsChildrenEachDisabledBeforeDestroyed) {
    GameObject& parent = GameObject::Create("Parent");
    GameObject& child = GameObject::Create("Child", parent.GetTransform());
    GameObject& grandchild = GameObject::Create("Grandchild", child.GetTransform());
    parent.AddComponent<Probe>(journal, "parent");
    child.AddComponent<Probe>(journal, "child");
    grandchild.AddComponent<Probe>(journal, "grandchild");
    Ref<GameObject> childRef(child);
    Ref<GameObject> grandchildRef(grandchild);
    Ref<Engine::Transform> grandchildTransform(grandchild.GetTransform());
    Step();
    journal.Take();

    Object::Destroy(&parent);
    EXPECT_TRUE(grandchildRef);
    Step();

    const std::vector<std::string> lines = journal.Take();
    for (const std::string label : {"parent", "child", "grandchild"}) {
        EXPECT_TRUE(Precedes(lines, label + ".OnDisable", label + ".OnDestroy")) << label;
    }
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(grandchildRef);
    EXPECT_FALSE(grandchildTransform);
}

TEST_F(DestroyTest, DestroyingAComponentLeavesItsObjectAndTheOtherComponents) {
    GameObject& object = GameObject::Create("A");
    Probe& doomed = object.AddComponent<Probe>(journal, "doomed");
    object.AddComponent<Probe>(journal, "kept");
    Ref<Probe> doomedRef(doomed);
    Step();
    journal.Take();

    Object::Destroy(&doomed);
    Step();

    EXPECT_THAT(journal.Take(), ElementsAre("doomed.Update", "kept.Update", "doomed.LateUpdate", "kept.LateUpdate",
                                            "doomed.OnDisable", "doomed.OnDestroy"));
    EXPECT_FALSE(doomedRef);
    ASSERT_EQ(object.ComponentCount(), 2u); // the transform and the kept probe
    EXPECT_EQ(object.GetComponent<Probe>()->Label(), "kept");

    Step();
    EXPECT_THAT(journal.Take(), ElementsAre("kept.Update", "kept.LateUpdate"));
}

TEST_F(DestroyTest, DestroyingTwiceOrAfterTheEndRunsTheHooksOnce) {
    GameObject& object = GameObject::Create("A");
    Probe& probe = object.AddComponent<Probe>(journal, "a");
    Ref<GameObject> ref(object);
    Step();
    journal.Take();

    Object::Destroy(&probe);
    Object::Destroy(&object);
    Object::Destroy(&object);
    Step();
    Object::Destroy(ref.Get());
    Step();

    EXPECT_THAT(journal.Take(), ElementsAre("a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"));
    EXPECT_FALSE(ref);
}

TEST_F(DestroyTest, ABehaviourThatNeverAwokeGetsNoOnDestroy) {
    GameObject& object = GameObject::Create("A");
    object.SetActive(false);
    object.AddComponent<Probe>(journal, "a");

    Object::Destroy(&object);
    Step();

    EXPECT_THAT(journal.Take(), IsEmpty());
}

TEST_F(DestroyTest, AnInactiveObjectThatWasAwakeGetsOnDestroyButNoSecondOnDisable) {
    GameObject& object = GameObject::Create("A");
    object.AddComponent<Probe>(journal, "a");
    object.SetActive(false);
    journal.Take();

    Object::Destroy(&object);
    Step();

    EXPECT_THAT(journal.Take(), ElementsAre("a.OnDestroy"));
}

TEST_F(DestroyTest, AnObjectCanDestroyItselfFromItsOwnUpdate) {
    GameObject& object = GameObject::Create("A");
    Probe& self = object.AddComponent<Probe>(journal, "self");
    self.onUpdate = [](Probe& probe) {
        Object::Destroy(&probe.GetGameObject());
        Object::Destroy(&probe);
    };
    Probe& other = object.AddComponent<Probe>(journal, "other");
    other.onUpdate = [](Probe& probe) { Object::Destroy(&probe); };
    Ref<GameObject> ref(object);
    journal.Take();

    Step();
    Step();

    EXPECT_FALSE(ref);
    EXPECT_THAT(journal.Take(), IsSupersetOf({"self.Update", "self.LateUpdate", "self.OnDestroy", "other.OnDestroy"}));
}

TEST_F(DestroyTest, AnObjectQueuedByADestructionHookIsDestroyedInTheSameFrame) {
    Probe& first = AddProbe("First", "first");
    Ref<GameObject> second(AddProbe("Second", "second").GetGameObject());
    first.onDestroy = [second](Probe&) { Object::Destroy(second.Get()); };
    Step();
    journal.Take();

    Object::Destroy(&first.GetGameObject());
    Step();

    EXPECT_FALSE(second);
    EXPECT_THAT(journal.Take(), IsSupersetOf({"first.OnDestroy", "second.OnDestroy"}));
}

Engine::Routine Forever() {
    for (;;) {
        co_await Engine::NextFrame();
    }
}

TEST_F(DestroyTest, ARoutineStartedByOnDestroyDiesWithTheBehaviour) {
    GameObject& object = GameObject::Create("A");
    for (const char* label : {"first", "second"}) {
        object.AddComponent<Probe>(journal, label).onDestroy = [](Probe& self) { self.StartRoutine(Forever()); };
    }
    Probe& alone = object.AddComponent<Probe>(journal, "alone");
    alone.onDestroy = [](Probe& self) { self.StartRoutine(Forever()); };

    Object::Destroy(&alone);
    Step();
    EXPECT_EQ(runtime->Routines().Count(), 0u);

    Object::Destroy(&object);
    Step();
    EXPECT_EQ(runtime->Routines().Count(), 0u);
    EXPECT_THAT(errors, IsEmpty());
}

// A parent and its child both queued in one frame, in either order.
class DestroyOrderTest : public EngineTest, public testing::WithParamInterface<bool> {};

TEST_P(DestroyOrderTest, AParentAndItsChildQueuedTogetherAreEachDestroyedOnce) {
    GameObject& parent = GameObject::Create("Parent");
    GameObject& child = GameObject::Create("Child", parent.GetTransform());
    parent.AddComponent<Probe>(journal, "parent");
    child.AddComponent<Probe>(journal, "child");
    Ref<GameObject> childRef(child);
    journal.Take();

    const bool childFirst = GetParam();
    Object::Destroy(childFirst ? &child : &parent);
    Object::Destroy(childFirst ? &parent : &child);
    Step();

    const std::vector<std::string> lines = journal.Take();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "child.OnDestroy"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "parent.OnDestroy"), 1);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(scene.RootCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(BothOrders, DestroyOrderTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "ChildFirst" : "ParentFirst";
                         });

TEST_F(DestroyTest, DestroyingAChildAloneRemovesItFromItsParent) {
    GameObject& parent = GameObject::Create("Parent");
    GameObject& first = GameObject::Create("First", parent.GetTransform());
    GameObject::Create("Second", parent.GetTransform());

    Object::Destroy(&first);
    Step();

    ASSERT_EQ(parent.GetTransform().ChildCount(), 1);
    EXPECT_EQ(parent.GetTransform().GetChild(0).GetGameObject().Name(), "Second");
}

TEST_F(DestroyTest, RefsCompareByObjectAndAllDeadRefsAreEqual) {
    GameObject& a = GameObject::Create("A");
    GameObject& b = GameObject::Create("B");
    const Ref<GameObject> refA(a);
    const Ref<Object> refAsObject(refA);
    const Ref<GameObject> refB(b);

    EXPECT_TRUE(refA == refAsObject);
    EXPECT_FALSE(refA == refB);

    Object::Destroy(&a);
    Object::Destroy(&b);
    Step();

    EXPECT_TRUE(refA == refB);
    EXPECT_TRUE(refAsObject == Ref<Object>());
}

} // namespace
