/*
 * Checks how a right or wrong answer is turned into vibration, watching two outputs: the requests
 * queued on a controller and the calls to the device's own vibration event. A test first boots the
 * game through Start on a named platform, then plays answers and reads both outputs. The command
 * line, platform profile and content root are process-wide, so the fixture puts them back when it
 * is destroyed.
 */
#include "game/states/AnswerVibration.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/input/HeadlessInput.h"
#include "engine/platform/DeviceVibration.h"
#include "framework/input/InputDeviceVibrationManager.h"
#include "framework/platform/PlatformProfile.h"
#include "framework/players/PlayerSystem.h"
#include "game/services/ZemloSaveGame.h"
#include "tests/game/services/GameServicesFixture.h"

namespace {

using Korvo::Input::InputDeviceVibrationManager;

class AnswerVibrationTest : public GameServicesFixture {
protected:
    // The handler captures this, so it is removed before the members it counts into are gone. The
    // runtime goes next, while the profile and content root it was booted with are still in place.
    ~AnswerVibrationTest() override {
        Engine::DeviceVibration::onVibrate.Remove(vibrationToken);
        runtime.reset();
        Engine::Application::SetCommandLineArgs({"zemlo"});
        Korvo::PlatformProfile::SelectFromCommandLine();
        Engine::Application::SetContentRoot(previousRoot);
    }

    // Boots the game on the named profile with one player, bound to a controller or not.
    void Start(const char* platform, bool withController) {
        // The profile is read from these arguments and the boot comes after both, so the order
        // matters.
        Engine::Application::SetCommandLineArgs({"zemlo", "--platform", platform});
        Korvo::PlatformProfile::SelectFromCommandLine();
        Engine::Application::SetContentRoot(ZEMLO_CONTENT_ROOT);
        Boot();
        vibrationToken = Engine::DeviceVibration::onVibrate.Add([this](float) { ++phoneVibrations; });
        Engine::HeadlessInput input;
        if (withController) {
            pad = input.AddGamepad(Engine::ControllerFamily::XInput, "Pad");
            player = Get<Korvo::Players::PlayerSystem>().AddNewPlayer(pad);
        } else {
            player = Get<Korvo::Players::PlayerSystem>().AddNewPlayer();
        }
        // The player's save data shares ownership; save is only a plain pointer for the tests and
        // must not outlive it.
        auto saveGame = std::make_shared<ZemloSaveGame>();
        player->saveData->saveGame = saveGame;
        save = saveGame.get();
    }

    const std::filesystem::path previousRoot = Engine::Application::ContentRoot();
    Engine::EventToken vibrationToken;
    int phoneVibrations = 0;
    Engine::InputDevicePtr pad;
    std::shared_ptr<Korvo::Players::Player> player;
    ZemloSaveGame* save = nullptr;
};

TEST_F(AnswerVibrationTest, ARightAnswerRumblesLightlyAndAWrongOrTimedOutOneStrongly) {
    Start("desktop", true);
    GameStates::AnswerVibration::Play(true);
    GameStates::AnswerVibration::Play(false);
    const auto requests = InputDeviceVibrationManager::InstancesOf(*pad);
    // Asserted rather than expected, because the lines below index both entries.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].settings.duration, 0.2f);
    EXPECT_EQ(requests[0].settings.vibrationMagnitude, 0.2f);
    EXPECT_EQ(requests[1].settings.duration, 0.5f);
    EXPECT_EQ(requests[1].settings.vibrationMagnitude, 0.75f);
    EXPECT_EQ(requests[1].settings.panning, 0.0f);
    // The desktop has no motor of its own.
    EXPECT_EQ(phoneVibrations, 0);
    Step();
    // The wrong answer's 0.75 wins while both requests are pending; the two are not added up to
    // 0.95.
    EXPECT_EQ(pad->LowFrequencyMotorSpeed(), 0.75f);
}

TEST_F(AnswerVibrationTest, SwitchedOffInTheOptionsNothingVibrates) {
    // A phone with a controller has both outputs available, so silence on each of them is a real
    // result.
    Start("android", true);
    save->isVibrationDisabled = true;
    GameStates::AnswerVibration::Play(true);
    GameStates::AnswerVibration::Play(false);
    EXPECT_TRUE(InputDeviceVibrationManager::InstancesOf(*pad).empty());
    EXPECT_EQ(phoneVibrations, 0);
}

TEST_F(AnswerVibrationTest, APhoneWithoutAControllerStillVibrates) {
    Start("android", false);
    GameStates::AnswerVibration::Play(false);
    EXPECT_EQ(phoneVibrations, 1);
}

} // namespace
