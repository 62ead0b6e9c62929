#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/input/HeadlessInput.h"
#include "engine/input/InputManager.h"
#include "tests/engine/EngineTestFixture.h"

namespace {

using Engine::ControllerFamily;
using Engine::InputDeviceChange;
using Engine::InputDevicePtr;
using Engine::InputManager;

class InputManagerTest : public EngineTests::EngineTest {
protected:
    InputManagerTest() {
        InputManager::Current().onDeviceChange.Add([this](const InputDevicePtr& device, InputDeviceChange change) {
            changes.emplace_back(device->DeviceId(), change);
        });
        InputManager::Current().onEvent.Add([this](const Engine::InputEvent& event, Engine::InputDevice& device) {
            for (Engine::InputControl* control : InputManager::ChangedControls(event, device)) {
                changed.push_back(control->Path());
            }
        });
    }

    Engine::HeadlessInput input;
    std::vector<std::pair<int, InputDeviceChange>> changes;
    std::vector<std::string> changed;
};

TEST_F(InputManagerTest, DevicesGetDistinctNonZeroIdsKeptAcrossReconnection) {
    const InputDevicePtr keyboard = input.AddKeyboard();
    const InputDevicePtr pad = input.AddGamepad(ControllerFamily::XInput, "Xbox Controller");
    EXPECT_NE(keyboard->DeviceId(), 0);
    EXPECT_NE(pad->DeviceId(), 0);
    EXPECT_NE(keyboard->DeviceId(), pad->DeviceId());
    const int id = pad->DeviceId();

    input.Disconnect(pad);
    EXPECT_FALSE(pad->Connected());
    EXPECT_EQ(InputManager::Current().Devices().size(), 1u);
    input.Reconnect(pad);
    EXPECT_EQ(pad->DeviceId(), id);
    InputManager::Current().DisableDevice(pad);
    InputManager::Current().EnableDevice(pad);
    input.Remove(pad);
    EXPECT_EQ(InputManager::Current().GetDeviceById(id), pad);

    const std::vector<std::pair<int, InputDeviceChange>> expected{
        {keyboard->DeviceId(), InputDeviceChange::Added}, {id, InputDeviceChange::Added},
        {id, InputDeviceChange::Disconnected},            {id, InputDeviceChange::Reconnected},
        {id, InputDeviceChange::Disabled},                {id, InputDeviceChange::Enabled},
        {id, InputDeviceChange::Removed},
    };
    EXPECT_EQ(changes, expected);
}

TEST_F(InputManagerTest, EventsArriveAtTheNextFrameAndListOnlyTheControlsTheyChange) {
    const InputDevicePtr keyboard = input.AddKeyboard();
    input.Press(keyboard, "space");
    EXPECT_TRUE(changed.empty());
    Step();
    EXPECT_EQ(changed, std::vector<std::string>{"/Keyboard/space"});
    EXPECT_EQ(keyboard->FindControl("space")->ReadFloat(), 1.0f);

    // The key held: a repeated whole state changes nothing.
    changed.clear();
    input.RepeatState(keyboard);
    input.Press(keyboard, "space");
    Step();
    EXPECT_TRUE(changed.empty());
}

TEST_F(InputManagerTest, AStickMoveChangesTheStickAndItsAxis) {
    const InputDevicePtr pad = input.AddGamepad(ControllerFamily::DualShock, "DualShock 4");
    input.SetVector(pad, "leftStick", {0.0f, 0.8f});
    Step();
    EXPECT_EQ(changed, (std::vector<std::string>{"/DualShockGamepad/leftStick", "/DualShockGamepad/leftStick/y"}));
    EXPECT_TRUE(pad->FindControl("leftStick/y")->IsPressed(InputManager::DefaultButtonPressPoint));
    EXPECT_FALSE(pad->FindControl("leftStick")->IsAxisType());
    EXPECT_TRUE(pad->FindControl("leftStick/y")->IsAxisType());
}

TEST_F(InputManagerTest, EventsOfDisconnectedOrDisabledDevicesAreDropped) {
    const InputDevicePtr pad = input.AddGamepad(ControllerFamily::XInput);
    InputManager::Current().DisableDevice(pad);
    input.Press(pad, "buttonSouth");
    Step();
    input.Disconnect(pad);
    InputManager::Current().EnableDevice(pad);
    input.Press(pad, "buttonNorth");
    Step();
    EXPECT_TRUE(changed.empty());
    EXPECT_EQ(pad->FindControl("buttonSouth")->ReadFloat(), 0.0f);
}

TEST_F(InputManagerTest, ATapPressesThePrimaryTouchAndItsFinger) {
    const InputDevicePtr touch = input.AddTouchscreen();
    input.TouchDown(touch, 0, {100, 200});
    Step();
    EXPECT_EQ(changed, (std::vector<std::string>{"/Touchscreen/press", "/Touchscreen/position", "/Touchscreen/touch0/press",
                                                 "/Touchscreen/touch0/position"}));
    EXPECT_EQ(touch->FindControl("position")->ReadVector().y, 200.0f);
    // A second finger does not move the primary touch.
    changed.clear();
    input.TouchDown(touch, 1, {300, 50});
    Step();
    EXPECT_EQ(changed, (std::vector<std::string>{"/Touchscreen/touch1/press", "/Touchscreen/touch1/position"}));
    EXPECT_THROW(input.TouchMove(touch, 2, {0, 0}), Engine::ArgumentError);
}

TEST_F(InputManagerTest, MotorsAndLightBarOnlyWhereTheControllerHasThem) {
    const InputDevicePtr rumble = input.AddGamepad(ControllerFamily::DualShock, "DualSense", true, true);
    const InputDevicePtr plain = input.AddGamepad(ControllerFamily::Other, "Arcade stick", false, false);
    rumble->SetMotorSpeeds(0.25f, 1.5f);
    plain->SetMotorSpeeds(0.25f, 0.5f);
    rumble->SetLightBarColor({1, 0, 0, 1});
    EXPECT_EQ(rumble->LowFrequencyMotorSpeed(), 0.25f);
    EXPECT_EQ(rumble->HighFrequencyMotorSpeed(), 1.0f);
    EXPECT_EQ(plain->HighFrequencyMotorSpeed(), 0.0f);
    EXPECT_EQ(rumble->LightBarColor().r, 1.0f);
    input.Disconnect(rumble);
    EXPECT_EQ(rumble->LowFrequencyMotorSpeed(), 0.0f);
}

TEST_F(InputManagerTest, CurrentDeviceOfAClassIsTheOneUsedLast) {
    const InputDevicePtr first = input.AddGamepad(ControllerFamily::XInput, "One");
    const InputDevicePtr second = input.AddGamepad(ControllerFamily::XInput, "Two");
    EXPECT_EQ(InputManager::Current().CurrentDevice(Engine::DeviceClass::Gamepad), second);
    input.Press(first, "start");
    Step();
    EXPECT_EQ(InputManager::Current().CurrentDevice(Engine::DeviceClass::Gamepad), first);
    EXPECT_EQ(InputManager::Current().CurrentDevice(Engine::DeviceClass::Mouse), nullptr);
}

} // namespace
