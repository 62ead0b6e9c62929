#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/core/Time.h"
#include "framework/core/GameStateSystem.h"
#include "tests/framework/core/SystemsTestFixture.h"

using Korvo::GameState;
using Korvo::GameStateSystem;

namespace {

std::vector<std::string> calls;

template <int Id>
class RecordingState : public GameState {
public:
    static std::string Name() { return "S" + std::to_string(Id); }
    void OnStateEnabled() override { calls.push_back(Name() + ".Enabled"); }
    void OnStateDisabled() override {
        calls.push_back(Name() + ".Disabled");
        currentWhenDisabled = gameStateSystem->CurrentGameState();
        previousWhenDisabled = gameStateSystem->PreviousGameState();
    }
    void OnStateUpdate(float deltaTime) override { updates.push_back(deltaTime); }

    GameState* currentWhenDisabled = nullptr;
    GameState* previousWhenDisabled = nullptr;
    std::vector<float> updates;
    int visits = 0;
};

using StateA = RecordingState<1>;
using StateB = RecordingState<2>;
class StateASub : public StateA {};

// Changes on to StateB as soon as it is entered.
class ForwardingState : public RecordingState<3> {
public:
    void OnStateEnabled() override {
        RecordingState<3>::OnStateEnabled();
        gameStateSystem->ChangeState<StateB>();
    }
};

class FailingState : public RecordingState<4> {
public:
    void OnStateEnabled() override { throw std::runtime_error("enter failed"); }
};

class GameStateSystemTest : public SystemsTestFixture {
protected:
    GameStateSystemTest() {
        calls.clear();
        RegisterSystem<GameStateSystem>("Korvo.GameStateSystem");
        StartRegistry();
        system = Korvo::Systems::Get<GameStateSystem>();
        system->onGameStateDidChange.Add([this](GameState* s) { notified.push_back(s); });
    }

    GameStateSystem* system = nullptr;
    std::vector<GameState*> notified;
};

TEST_F(GameStateSystemTest, TheFirstChangeOnlyEntersTheNewState) {
    EXPECT_EQ(system->CurrentGameState(), nullptr);
    Step();
    system->ChangeState<StateA>();
    EXPECT_EQ(calls, std::vector<std::string>{"S1.Enabled"});
    EXPECT_EQ(system->CurrentGameState(), &system->GetState<StateA>());
    EXPECT_EQ(system->PreviousGameState(), nullptr);
    EXPECT_EQ(notified, std::vector<GameState*>{system->CurrentGameState()});
}

TEST_F(GameStateSystemTest, DuringDisableTheNewStateIsAlreadyCurrent) {
    StateA& a = system->GetState<StateA>();
    StateB& b = system->GetState<StateB>();
    system->ChangeState(&a);
    calls.clear();
    system->ChangeState(&b);
    EXPECT_EQ(calls, (std::vector<std::string>{"S1.Disabled", "S2.Enabled"}));
    EXPECT_EQ(a.currentWhenDisabled, &b);
    EXPECT_EQ(a.previousWhenDisabled, &a);
    EXPECT_EQ(system->PreviousGameState(), &a);
}

TEST_F(GameStateSystemTest, ChangingToTheCurrentStateDoesNothing) {
    system->ChangeState<StateA>();
    runtime->Step(0.5f);
    const float since = system->TimeSinceLastStateChange();
    calls.clear();
    notified.clear();
    system->ChangeState<StateA>();
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(notified.empty());
    EXPECT_FLOAT_EQ(system->TimeSinceLastStateChange(), since);
}

TEST_F(GameStateSystemTest, ANullStateIsAnArgumentErrorAndChangesNothing) {
    system->ChangeState<StateA>();
    try {
        system->ChangeState(nullptr);
        FAIL() << "expected an argument error";
    } catch (const Engine::ArgumentError& e) {
        EXPECT_STREQ(e.what(), "newState is null");
    }
    EXPECT_EQ(system->CurrentGameState(), &system->GetState<StateA>());
}

TEST_F(GameStateSystemTest, StatesAreCreatedOnceAndFoundByExactClass) {
    StateA& a = system->GetState<StateA>();
    EXPECT_EQ(&system->GetState<StateA>(), &a);
    StateASub& sub = system->GetState<StateASub>();
    EXPECT_NE(static_cast<StateA*>(&sub), &a);
    EXPECT_EQ(&system->GetState<StateA>(), &a);
    EXPECT_EQ(system->GameStates(), (std::vector<GameState*>{&a, &sub}));
    EXPECT_TRUE(calls.empty()) << "creating a state does not enter it";
}

TEST_F(GameStateSystemTest, ReturningToAStateReusesTheInstanceAndItsFields) {
    StateA& a = system->GetState<StateA>();
    a.visits = 7;
    system->ChangeState<StateA>();
    system->ChangeState<StateB>();
    system->ChangeState<StateA>();
    EXPECT_EQ(system->CurrentGameState(), &a);
    EXPECT_EQ(a.visits, 7);
}

TEST_F(GameStateSystemTest, ANestedChangeNotifiesTheNewestStateTwice) {
    system->ChangeState<StateA>();
    calls.clear();
    notified.clear();
    system->ChangeState<ForwardingState>();
    GameState* b = &system->GetState<StateB>();
    EXPECT_EQ(calls, (std::vector<std::string>{"S1.Disabled", "S3.Enabled", "S3.Disabled", "S2.Enabled"}));
    EXPECT_EQ(notified, (std::vector<GameState*>{b, b}));
    EXPECT_EQ(system->CurrentGameState(), b);
    EXPECT_EQ(system->PreviousGameState(), &system->GetState<ForwardingState>());
}

TEST_F(GameStateSystemTest, AFailingEnableLeavesTheSwitchMadeAndSkipsTheListeners) {
    system->ChangeState<StateA>();
    notified.clear();
    EXPECT_THROW(system->ChangeState<FailingState>(), std::runtime_error);
    EXPECT_EQ(system->CurrentGameState(), &system->GetState<FailingState>());
    EXPECT_EQ(system->PreviousGameState(), &system->GetState<StateA>());
    EXPECT_TRUE(notified.empty());
}

TEST_F(GameStateSystemTest, TimeSinceTheChangeFollowsGameTimeAndRealTimeApart) {
    runtime->Step(1.0f);
    system->ChangeState<StateA>();
    EXPECT_NEAR(system->TimeSinceLastStateChange(), 0.0f, 1e-6f);
    EXPECT_NEAR(system->UnscaledTimeSinceLastStateChange(), 0.0f, 1e-6f);
    runtime->Step(0.25f);
    Engine::Time::SetTimeScale(0.0f);
    runtime->Step(0.5f);
    EXPECT_NEAR(system->TimeSinceLastStateChange(), 0.25f, 1e-6f);
    EXPECT_NEAR(system->UnscaledTimeSinceLastStateChange(), 0.75f, 1e-6f);
}

TEST_F(GameStateSystemTest, TheTickForwardsScaledFrameTimeToTheCurrentState) {
    Step();
    StateA& a = system->GetState<StateA>();
    system->ChangeState(&a);
    Engine::Time::SetTimeScale(2.0f);
    runtime->Step(0.1f);
    runtime->Step(0.2f);
    ASSERT_EQ(a.updates.size(), 2u);
    EXPECT_FLOAT_EQ(a.updates[0], 0.2f);
    EXPECT_FLOAT_EQ(a.updates[1], 0.4f);
}

} // namespace
