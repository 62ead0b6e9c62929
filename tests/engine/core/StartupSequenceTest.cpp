#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StartupSequence.h"

namespace {

using Engine::StartupPoint;
using Engine::StartupSequence;
using testing::ElementsAre;

class StartupSequenceTest : public testing::Test {
protected:
    StartupSequenceTest() {
        Engine::SceneManager::RegisterSceneBuilder("First", [this](Engine::Scene) { calls.push_back("build First"); });
    }

    Engine::Runtime runtime;
    StartupSequence startup;
    std::vector<std::string> calls;
};

TEST_F(StartupSequenceTest, HooksRunAtTheirPointsAroundTheFirstSceneLoadInTheOrderAdded) {
    startup.Add(StartupPoint::AfterSceneLoad, [this] {
        calls.push_back("after " + Engine::SceneManager::GetActiveScene().Name());
    });
    startup.Add(StartupPoint::BeforeSceneLoad, [this] { calls.push_back("before 1"); });
    startup.Add(StartupPoint::SubsystemRegistration, [this] { calls.push_back("registration"); });
    startup.Add(StartupPoint::BeforeSceneLoad, [this] { calls.push_back("before 2"); });

    startup.Run("First");

    EXPECT_THAT(calls, ElementsAre("registration", "before 1", "before 2", "build First", "after First"));
}

TEST_F(StartupSequenceTest, AHookCanAddHooksForLaterPoints) {
    startup.Add(StartupPoint::SubsystemRegistration, [this] {
        calls.push_back("registration");
        for (int i = 0; i < 8; ++i) { // enough to make the hook list grow
            startup.Add(StartupPoint::AfterSceneLoad, [this, i] { calls.push_back("late " + std::to_string(i)); });
        }
    });

    startup.Run("First");

    ASSERT_EQ(calls.size(), 10u);
    EXPECT_EQ(calls[1], "build First");
    EXPECT_EQ(calls[2], "late 0");
    EXPECT_EQ(calls[9], "late 7");
}

TEST_F(StartupSequenceTest, AnUnregisteredFirstSceneIsAnArgumentError) {
    EXPECT_THROW(startup.Run("Missing"), Engine::ArgumentError);
}

} // namespace
