#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "tests/engine/EngineTestFixture.h"

namespace {

using namespace EngineTests;
using Engine::GameObject;
using testing::ElementsAre;
using testing::HasSubstr;

// Writes "<label> <handler>" to the journal for each call of its registered handlers.
class Pinger : public Engine::Behaviour {
public:
    Pinger(Journal& journal, std::string label) : journal(journal), label(std::move(label)) {}
    void Ping() { journal.Write(label + " Ping"); }
    void Pong() { journal.Write(label + " Pong"); }
    void Fail() { throw std::runtime_error("handler failed"); }

private:
    Journal& journal;
    std::string label;
};

class Unregistered : public Engine::Behaviour {
public:
    void Ping() {}
};

// Steps are a quarter second of real time.
constexpr float Quarter = 0.25f;

class DelayedCallsTest : public EngineTest {
protected:
    DelayedCallsTest() {
        runtime->Types()
            .Register<Pinger, Engine::Behaviour>("Tests.Pinger")
            .Handler("Ping", &Pinger::Ping)
            .Handler("Pong", &Pinger::Pong)
            .Handler("Fail", &Pinger::Fail);
    }

    void Quarters(int count) { Step(count, Quarter); }

    // The calls made since the last look.
    std::vector<std::string> Calls() { return journal.Take(); }

    Pinger& pinger = GameObject::Create("Pinger").AddComponent<Pinger>(journal, "p");
};

struct DelayCase {
    float timeScale;
    int stepsBeforeCall; // quarter seconds of real time until a half-second delay is over
};

void PrintTo(const DelayCase& delay, std::ostream* out) { *out << "time scale " << delay.timeScale; }

class InvokeDelayTest : public DelayedCallsTest, public testing::WithParamInterface<DelayCase> {};

TEST_P(InvokeDelayTest, InvokeCallsOnceWhenTheDelayIsOverInGameTime) {
    Engine::Time::SetTimeScale(GetParam().timeScale);

    pinger.Invoke("Ping", 0.5f);
    EXPECT_TRUE(pinger.IsInvoking("Ping"));

    Quarters(GetParam().stepsBeforeCall - 1);
    EXPECT_THAT(Calls(), ElementsAre());
    Quarters(1);
    EXPECT_THAT(Calls(), ElementsAre("p Ping"));
    Quarters(8);
    EXPECT_THAT(Calls(), ElementsAre());
    EXPECT_FALSE(pinger.IsInvoking());
}

INSTANTIATE_TEST_SUITE_P(TimeScales, InvokeDelayTest,
                         testing::Values(DelayCase{1.0f, 2}, DelayCase{0.5f, 4}, DelayCase{2.0f, 1}));

TEST_F(DelayedCallsTest, NothingIsCalledWhileGameTimeStands) {
    Engine::Time::SetTimeScale(0.0f);
    pinger.Invoke("Ping", 0.5f);

    Quarters(10);

    EXPECT_THAT(Calls(), ElementsAre());
    EXPECT_TRUE(pinger.IsInvoking());
}

TEST_F(DelayedCallsTest, InvokeRepeatingCallsAtTheRateAfterTheFirstDelay) {
    pinger.InvokeRepeating("Ping", 0.5f, 0.25f);

    std::vector<std::size_t> counts;
    for (int i = 0; i < 5; ++i) {
        Quarters(1);
        counts.push_back(Calls().size());
    }

    EXPECT_THAT(counts, ElementsAre(0u, 1u, 1u, 1u, 1u));
    EXPECT_TRUE(pinger.IsInvoking("Ping"));
}

TEST_F(DelayedCallsTest, ARepeatingCallFiresAtMostOncePerFrame) {
    pinger.InvokeRepeating("Ping", 0.0f, 0.1f);

    Quarters(3);

    EXPECT_THAT(Calls(), ElementsAre("p Ping", "p Ping", "p Ping"));
}

TEST_F(DelayedCallsTest, ARepeatingCallThatFellBehindDoesNotCatchUp) {
    pinger.InvokeRepeating("Ping", 0.0f, 0.25f);

    Step(1, 1.0f); // one long frame: four periods pass, one call
    EXPECT_THAT(Calls(), ElementsAre("p Ping"));

    Step(1, 0.125f);
    EXPECT_THAT(Calls(), ElementsAre()) << "the next call is a period after the late one";
    Step(1, 0.125f);
    EXPECT_THAT(Calls(), ElementsAre("p Ping"));
}

TEST_F(DelayedCallsTest, CancelInvokeByNameLeavesTheOtherCalls) {
    pinger.InvokeRepeating("Ping", 0.25f, 0.25f);
    pinger.InvokeRepeating("Pong", 0.25f, 0.25f);

    pinger.CancelInvoke("Ping");
    Quarters(2);

    EXPECT_FALSE(pinger.IsInvoking("Ping"));
    EXPECT_TRUE(pinger.IsInvoking("Pong"));
    EXPECT_THAT(Calls(), ElementsAre("p Pong", "p Pong"));

    pinger.CancelInvoke();
    Quarters(2);
    EXPECT_FALSE(pinger.IsInvoking());
    EXPECT_THAT(Calls(), ElementsAre());
}

TEST_F(DelayedCallsTest, CallsAreKeptPerBehaviour) {
    Pinger& other = GameObject::Create("Other").AddComponent<Pinger>(journal, "other");
    pinger.Invoke("Ping", 0.25f);
    other.Invoke("Ping", 0.25f);
    other.Invoke("Pong", 0.25f);

    other.CancelInvoke("Ping");
    EXPECT_FALSE(other.IsInvoking("Ping"));
    EXPECT_TRUE(pinger.IsInvoking("Ping"));
    Quarters(1);

    EXPECT_THAT(Calls(), ElementsAre("p Ping", "other Pong"));
}

TEST_F(DelayedCallsTest, AMethodThatIsNotARegisteredHandlerIsAnArgumentError) {
    EXPECT_THROW(pinger.Invoke("Missing", 1.0f), Engine::ArgumentError);
    EXPECT_THROW(pinger.InvokeRepeating("Missing", 1.0f, 1.0f), Engine::ArgumentError);

    Unregistered& unregistered = GameObject::Create("Unregistered").AddComponent<Unregistered>();
    EXPECT_THROW(unregistered.Invoke("Ping", 1.0f), Engine::ArgumentError);
    EXPECT_FALSE(unregistered.IsInvoking());
    EXPECT_FALSE(pinger.IsInvoking());
}

TEST_F(DelayedCallsTest, CallsDieWithTheirHost) {
    pinger.InvokeRepeating("Ping", 0.5f, 0.25f);
    Pinger& survivor = GameObject::Create("Survivor").AddComponent<Pinger>(journal, "survivor");
    survivor.Invoke("Ping", 0.5f);
    Engine::Ref<Pinger> ref(pinger);

    Engine::Object::Destroy(&pinger); // at the end of the first quarter, before any call is due
    Quarters(4);

    EXPECT_FALSE(ref);
    EXPECT_THAT(Calls(), ElementsAre("survivor Ping"));
}

TEST_F(DelayedCallsTest, AFailingHandlerIsLoggedAndTheOtherCallsStillFire) {
    pinger.Invoke("Fail", 0.25f);
    pinger.Invoke("Ping", 0.25f);

    Quarters(1);

    EXPECT_THAT(Calls(), ElementsAre("p Ping"));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("handler failed"));
}

TEST_F(DelayedCallsTest, SendMessageCallsTheHandlerOnEveryComponentThatHasIt) {
    GameObject& object = pinger.GetGameObject();
    object.AddComponent<Unregistered>();
    object.AddComponent<Pinger>(journal, "second");

    EXPECT_TRUE(pinger.SendMessage("Pong"));
    EXPECT_FALSE(object.SendMessage("Missing"));

    EXPECT_THAT(Calls(), ElementsAre("p Pong", "second Pong"));
}

} // namespace
