#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "framework/loading/IComponentHost.h"
#include "framework/loading/ILoaded.h"
#include "framework/loading/IUnloaded.h"
#include "framework/util/ComponentChild.h"
#include "framework/util/ComponentParent.h"

using Korvo::ComponentChild;
using Korvo::ComponentParent;
using Strings = std::vector<std::string>;

namespace {

Strings calls;

// Records every hook it receives as "P<Id>.<hook>", marking a call that passes another parent.
template <int Id>
class Probe : public ComponentChild {
public:
    Probe() { calls.push_back(Tag() + ".New"); }
    ~Probe() override { calls.push_back(Tag() + ".Deleted"); }

    void OnParentCreated(ComponentParent& p) override { Record("Created", p); }
    void OnParentFirstFrame(ComponentParent& p) override { Record("FirstFrame", p); }
    void OnParentActivated(ComponentParent& p) override { Record("Activated", p); }
    void OnParentDeactivated(ComponentParent& p) override { Record("Deactivated", p); }
    void OnFrame(ComponentParent& p) override { Record("Frame", p); }
    void OnPhysicsStep(ComponentParent& p) override { Record("PhysicsStep", p); }
    void OnLateFrame(ComponentParent& p) override { Record("LateFrame", p); }
    void OnParentDestroyed(ComponentParent& p) override { Record("Destroyed", p); }
    void OnApplicationQuit(ComponentParent& p) override { Record("Quit", p); }
    void OnDrawGuides(ComponentParent& p) override { Record("DrawGuides", p); }
    void OnLoaded(ComponentParent& p) override { Record("Loaded", p); }
    void OnUnload(ComponentParent& p) override { Record("Unload", p); }

private:
    static std::string Tag() { return "P" + std::to_string(Id); }
    void Record(const char* hook, const ComponentParent& p) {
        calls.push_back(Tag() + "." + hook + (&p == Parent() ? "" : " with another parent"));
    }
};

using P1 = Probe<1>;
using P2 = Probe<2>;
using Unlisted = Probe<3>;

class PairParent : public ComponentParent {
public:
    std::vector<ChildType> ChildTypes() const override { return {ChildType::Of<P1>(), ChildType::Of<P2>()}; }
    void Ping() { ++pings; }
    int pings = 0;
};

class BaseChild : public ComponentChild {};
class DerivedChild : public BaseChild {};

// Lists the derived class first, so that a lookup accepting subclasses would find it for the base.
class KinParent : public ComponentParent {
public:
    std::vector<ChildType> ChildTypes() const override {
        return {ChildType::Of<DerivedChild>(), ChildType::Of<BaseChild>()};
    }
};

class TwiceParent : public ComponentParent {
public:
    std::vector<ChildType> ChildTypes() const override { return {ChildType::Of<P1>(), ChildType::Of<P1>()}; }
};

Engine::Routine TwoStepRoutine() {
    calls.push_back("routine 1");
    co_await Engine::NextFrame();
    calls.push_back("routine 2");
}

class ComponentParentTest : public ::testing::Test {
protected:
    ComponentParentTest() {
        calls.clear();
        Engine::SceneManager::CreateScene("Test");
    }

    // The calls recorded since the last Take.
    static Strings Take() {
        Strings taken;
        taken.swap(calls);
        return taken;
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            runtime.Step(1.0f / 60);
        }
    }

    static PairParent& AddInactiveParent(const char* name) {
        Engine::GameObject& object = Engine::GameObject::Create(name);
        object.SetActive(false);
        return object.AddComponent<PairParent>();
    }

    Engine::Runtime runtime;
};

TEST_F(ComponentParentTest, ForwardsTheWholeLifecycleInChildOrder) {
    Engine::GameObject& object = Engine::GameObject::Create("A");
    object.AddComponent<PairParent>();
    EXPECT_EQ(Take(), (Strings{"P1.New", "P2.New", "P1.Created", "P2.Created", "P1.Activated", "P2.Activated"}));

    Step();
    EXPECT_EQ(Take(), (Strings{"P1.FirstFrame", "P2.FirstFrame", "P1.Frame", "P2.Frame", "P1.LateFrame",
                               "P2.LateFrame"}));
    Step(2);
    EXPECT_EQ(Take(), (Strings{"P1.Frame", "P2.Frame", "P1.LateFrame", "P2.LateFrame", "P1.Frame", "P2.Frame",
                               "P1.LateFrame", "P2.LateFrame"}));

    object.SetActive(false);
    Step();
    object.SetActive(true);
    EXPECT_EQ(Take(), (Strings{"P1.Deactivated", "P2.Deactivated", "P1.Activated", "P2.Activated"}));

    // As the loading flow reaches components: through the interfaces.
    for (Korvo::Loading::ILoaded* loaded : object.GetComponents<Korvo::Loading::ILoaded>()) {
        loaded->OnLoaded();
    }
    for (Korvo::Loading::IUnloaded* unloaded : object.GetComponents<Korvo::Loading::IUnloaded>()) {
        unloaded->OnUnload();
    }
    EXPECT_EQ(Take(), (Strings{"P1.Loaded", "P2.Loaded", "P1.Unload", "P2.Unload"}));

    runtime.Shutdown();
    EXPECT_EQ(Take(), (Strings{"P1.Quit", "P2.Quit", "P1.Deactivated", "P2.Deactivated", "P1.Destroyed",
                               "P2.Destroyed", "P1.Deleted", "P2.Deleted"}));
}

TEST_F(ComponentParentTest, GetChildOnAFreshParentAllocatesTheChildrenOnce) {
    PairParent& parent = AddInactiveParent("A");
    EXPECT_TRUE(calls.empty());

    P1* first = parent.GetChild<P1>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Take(), (Strings{"P1.New", "P2.New"}));
    EXPECT_EQ(first->Parent(), &parent);
    EXPECT_EQ(parent.GetChild<P1>(), first);
    EXPECT_EQ(parent.GetChild<Unlisted>(), nullptr);
    EXPECT_EQ(parent.GetChildren(), (std::vector<ComponentChild*>{first, parent.GetChild<P2>()}));
    EXPECT_TRUE(first->IsEnabled());

    // Waking up keeps the children already there.
    parent.GetGameObject().SetActive(true);
    EXPECT_EQ(Take(), (Strings{"P1.Created", "P2.Created", "P1.Activated", "P2.Activated"}));
    EXPECT_EQ(parent.GetChild<P1>(), first);
}

TEST_F(ComponentParentTest, OnlyLoadedAmongTheLoadingNoticesAllocates) {
    struct Case {
        const char* name;
        std::function<void(PairParent&)> call;
        Strings expected;
    };
    const std::vector<Case> cases = {
        {"OnLoaded", [](PairParent& p) { p.OnLoaded(); }, {"P1.New", "P2.New", "P1.Loaded", "P2.Loaded"}},
        {"OnUnload", [](PairParent& p) { p.OnUnload(); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PairParent& parent = AddInactiveParent(c.name);
        c.call(parent);
        EXPECT_EQ(Take(), c.expected);
    }
}

TEST_F(ComponentParentTest, ADisabledChildMissesOnlyThePerFrameHooks) {
    const std::vector<std::pair<const char*, std::function<void(PairParent&)>>> disablers = {
        {"SetChildEnabled<T>", [](PairParent& p) { p.SetChildEnabled<P1>(false); }},
        {"SetChildEnabled(type)", [](PairParent& p) { p.SetChildEnabled(typeid(P1), false); }},
        {"the child's SetEnabled", [](PairParent& p) { p.GetChild<P1>()->SetEnabled(false); }},
    };
    for (const auto& [name, disable] : disablers) {
        SCOPED_TRACE(name);
        Engine::GameObject& object = Engine::GameObject::Create(name);
        PairParent& parent = object.AddComponent<PairParent>();
        disable(parent);
        Take();
        EXPECT_FALSE(parent.IsChildEnabled<P1>());
        EXPECT_FALSE(parent.GetChild<P1>()->IsEnabled());
        EXPECT_TRUE(parent.IsChildEnabled(typeid(P2)));

        Step(2);
        EXPECT_EQ(Take(), (Strings{"P1.FirstFrame", "P2.FirstFrame", "P2.Frame", "P2.LateFrame", "P2.Frame",
                                   "P2.LateFrame"}));

        parent.GetChild<P1>()->SetEnabled(true);
        Step();
        EXPECT_EQ(Take(), (Strings{"P1.Frame", "P2.Frame", "P1.LateFrame", "P2.LateFrame"}));
        disable(parent);

        object.SetActive(false);
        object.SetActive(true);
        parent.OnLoaded();
        parent.OnUnload();
        EXPECT_EQ(Take(), (Strings{"P1.Deactivated", "P2.Deactivated", "P1.Activated", "P2.Activated", "P1.Loaded",
                                   "P2.Loaded", "P1.Unload", "P2.Unload"}));

        Engine::Object::Destroy(&object);
        Step(); // the object goes at the end of the frame
        EXPECT_EQ(Take(), (Strings{"P2.Frame", "P2.LateFrame", "P1.Deactivated", "P2.Deactivated", "P1.Destroyed",
                                   "P2.Destroyed", "P1.Deleted", "P2.Deleted"}));
    }
}

TEST_F(ComponentParentTest, OnlyParentsStillAliveHearTheQuitDisabledChildrenIncluded) {
    const std::size_t quitListenersBefore = Engine::Application::Quitting().Count();
    Engine::GameObject& gone = Engine::GameObject::Create("Gone");
    gone.AddComponent<PairParent>();
    PairParent& staying = Engine::GameObject::Create("Staying").AddComponent<PairParent>();
    staying.SetChildEnabled<P2>(false);

    Engine::Object::Destroy(&gone);
    Step();
    EXPECT_EQ(Engine::Application::Quitting().Count(), quitListenersBefore + 1);
    Take();

    runtime.Shutdown();
    EXPECT_EQ(Take(), (Strings{"P1.Quit", "P2.Quit", "P1.Deactivated", "P2.Deactivated", "P1.Destroyed",
                               "P2.Destroyed", "P1.Deleted", "P2.Deleted"}));
}

TEST_F(ComponentParentTest, ChildrenAreKeyedByTheirExactClass) {
    KinParent& parent = Engine::GameObject::Create("A").AddComponent<KinParent>();
    BaseChild* base = parent.GetChild<BaseChild>();
    DerivedChild* derived = parent.GetChild<DerivedChild>();
    ASSERT_NE(base, nullptr);
    ASSERT_NE(derived, nullptr);
    EXPECT_EQ(typeid(*base), typeid(BaseChild));
    EXPECT_EQ(parent.GetChildren(), (std::vector<ComponentChild*>{derived, base}));

    derived->SetEnabled(false);
    EXPECT_FALSE(parent.IsChildEnabled<DerivedChild>());
    EXPECT_TRUE(parent.IsChildEnabled<BaseChild>());
    EXPECT_TRUE(base->IsEnabled());

    EXPECT_EQ(parent.GetChild<P1>(), nullptr);
    EXPECT_THROW(parent.IsChildEnabled<P1>(), Engine::KeyNotFoundError);
    EXPECT_THROW(parent.IsChildEnabled(typeid(ComponentChild)), Engine::KeyNotFoundError);
}

TEST_F(ComponentParentTest, DestroyChildrenEmptiesUntilAllocateChildrenStartsAfresh) {
    Engine::GameObject& object = Engine::GameObject::Create("A");
    PairParent& parent = object.AddComponent<PairParent>();
    parent.SetChildEnabled<P1>(false);
    Take();

    parent.DestroyChildren();
    EXPECT_EQ(Take(), (Strings{"P1.Deleted", "P2.Deleted"}));
    EXPECT_EQ(parent.GetChild<P1>(), nullptr);
    EXPECT_TRUE(parent.GetChildren().empty());
    EXPECT_THROW(parent.IsChildEnabled<P1>(), Engine::KeyNotFoundError);

    // Emptied is not absent: nothing is forwarded and nothing reallocates.
    Step();
    object.SetActive(false);
    object.SetActive(true);
    parent.OnLoaded();
    parent.OnUnload();
    EXPECT_TRUE(Take().empty());

    parent.AllocateChildren();
    EXPECT_EQ(Take(), (Strings{"P1.New", "P2.New"}));
    EXPECT_TRUE(parent.IsChildEnabled<P1>());
    Step();
    EXPECT_EQ(Take(), (Strings{"P1.Frame", "P2.Frame", "P1.LateFrame", "P2.LateFrame"}));
}

TEST_F(ComponentParentTest, AllocatingAgainReplacesTheChildrenAndTheirFlags) {
    PairParent& parent = Engine::GameObject::Create("A").AddComponent<PairParent>();
    parent.SetChildEnabled<P2>(false);
    Take();

    parent.AllocateChildren();
    EXPECT_THAT(Take(), ::testing::UnorderedElementsAre("P1.New", "P2.New", "P1.Deleted", "P2.Deleted"));
    EXPECT_TRUE(parent.IsChildEnabled<P2>());
    EXPECT_EQ(parent.GetChild<P2>()->Parent(), &parent);
}

TEST_F(ComponentParentTest, AClassListedTwiceIsAnArgumentError) {
    Engine::GameObject& object = Engine::GameObject::Create("A");
    object.SetActive(false);
    TwiceParent& parent = object.AddComponent<TwiceParent>();
    EXPECT_THROW(parent.AllocateChildren(), Engine::ArgumentError);
}

TEST_F(ComponentParentTest, AsAComponentHostItForwardsToItsBehaviour) {
    runtime.Types().Register<ComponentParent, Engine::Behaviour>("Korvo.ComponentParent");
    runtime.Types().Register<PairParent, ComponentParent>("Tests.PairParent").Handler("Ping", &PairParent::Ping);
    Engine::GameObject& object = Engine::GameObject::Create("A");
    PairParent& parent = object.AddComponent<PairParent>();
    Korvo::Loading::IComponentHost& host = parent;

    host.Invoke("Ping", 0.75f);
    EXPECT_TRUE(host.IsInvoking("Ping"));
    EXPECT_FALSE(host.IsInvoking("Pong"));
    EXPECT_TRUE(host.IsInvoking());
    runtime.Step(0.5f);
    EXPECT_EQ(parent.pings, 0);
    runtime.Step(0.5f);
    EXPECT_EQ(parent.pings, 1);
    EXPECT_FALSE(host.IsInvoking());

    host.InvokeRepeating("Ping", 0.25f, 0.5f);
    runtime.Step(0.5f);
    runtime.Step(0.5f);
    EXPECT_EQ(parent.pings, 3);
    EXPECT_TRUE(host.IsInvoking("Ping"));

    // The routine lives on the parent's object: deactivating the object ends it.
    Take();
    EXPECT_TRUE(host.StartRoutine(TwoStepRoutine()));
    EXPECT_EQ(Take(), Strings{"routine 1"});
    object.SetActive(false);
    Step();
    EXPECT_THAT(Take(), ::testing::Not(::testing::Contains("routine 2")));
    EXPECT_THROW(host.StartRoutine(TwoStepRoutine()), Engine::InvalidOperationError);
}

} // namespace
