#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/InputControl.h"
#include "engine/input/InputManager.h"
#include "tests/framework/input/InputTestFixture.h"

namespace {

using Engine::ControllerFamily;
using Engine::InputDevicePtr;
using Korvo::Input::InputSystem;

class InputSystemTest : public InputTests::InputFixture {
protected:
    void Listen(InputSystem& system) {
        system.onAnyDeviceAnyButtonPressed.Add([this](Engine::InputControl* control) { pressed.push_back(control->Path()); });
        system.onActiveInputDeviceChanged.Add([this](const InputDevicePtr& device) { active.push_back(device->DisplayName()); });
        system.onControllerConnected.Add([this](const InputDevicePtr& device) { notices.push_back("+" + device->DisplayName()); });
        system.onControllerDisconnected.Add([this](const InputDevicePtr& device) { notices.push_back("-" + device->DisplayName()); });
    }

    std::vector<std::string> pressed;
    std::vector<std::string> active;
    std::vector<std::string> notices;
};

TEST_F(InputSystemTest, ATapOnTheAndroidTouchScreenMakesItActiveAndReportsEachPressedControl) {
    UseArgs({"--platform", "android"});
    InputSystem& system = StartInput();
    Listen(system);
    const InputDevicePtr touch = input->AddTouchscreen();
    input->Tap(touch, {40, 80});
    Step();
    EXPECT_EQ(system.activeInputDevice, touch);
    EXPECT_EQ(active, std::vector<std::string>{"Touchscreen"});
    // The finger's position is a vector: not a button; the release presses nothing.
    EXPECT_EQ(pressed, (std::vector<std::string>{"/Touchscreen/press", "/Touchscreen/touch0/press"}));
}

TEST_F(InputSystemTest, AHeldKeyFiresOnceAndAMouseClickChangesNothing) {
    InputSystem& system = StartInput();
    Listen(system);
    const InputDevicePtr keyboard = input->AddKeyboard();
    const InputDevicePtr mouse = input->AddMouse();
    input->Press(keyboard, "a");
    Step();
    input->RepeatState(keyboard);
    Step();
    input->Click(mouse, "leftButton");
    Step();
    EXPECT_EQ(pressed, std::vector<std::string>{"/Keyboard/a"});
    EXPECT_EQ(system.activeInputDevice, keyboard);
}

TEST_F(InputSystemTest, TheAndroidProfileIgnoresTheKeyboard) {
    UseArgs({"--platform", "android"});
    InputSystem& system = StartInput();
    Listen(system);
    const InputDevicePtr keyboard = input->AddKeyboard();
    input->Press(keyboard, "space");
    Step();
    EXPECT_TRUE(pressed.empty());
    EXPECT_EQ(system.activeInputDevice, nullptr);
    EXPECT_FALSE(system.IsDeviceSupported(keyboard.get()));
    EXPECT_FALSE(system.IsDeviceSupported(nullptr));
}

TEST_F(InputSystemTest, TwoButtonsOnTheActiveControllerChangeTheActiveDeviceOnce) {
    InputSystem& system = StartInput();
    Listen(system);
    const InputDevicePtr pad = input->AddGamepad(ControllerFamily::XInput, "Xbox Controller");
    input->Press(pad, "buttonSouth");
    Step();
    input->Press(pad, "buttonEast");
    Step();
    EXPECT_EQ(pressed, (std::vector<std::string>{"/XInputController/buttonSouth", "/XInputController/buttonEast"}));
    EXPECT_EQ(active, std::vector<std::string>{"Xbox Controller"});
}

TEST_F(InputSystemTest, DisablingAndRemovingAreDisconnectsAndTheActiveDeviceStays) {
    InputSystem& system = StartInput();
    Listen(system);
    const InputDevicePtr pad = input->AddGamepad(ControllerFamily::DualShock, "DualShock 4");
    input->Press(pad, "start");
    Step();
    Engine::InputManager::Current().DisableDevice(pad);
    Engine::InputManager::Current().EnableDevice(pad);
    input->Disconnect(pad);
    input->Reconnect(pad);
    input->Remove(pad);
    EXPECT_EQ(notices, (std::vector<std::string>{"+DualShock 4", "-DualShock 4", "+DualShock 4", "-DualShock 4",
                                                 "+DualShock 4", "-DualShock 4"}));
    EXPECT_EQ(system.activeInputDevice, pad);
}

TEST_F(InputSystemTest, DeviceTypesFollowTheControllerFamily) {
    StartInput();
    const struct {
        ControllerFamily family;
        InputSystem::DeviceType type;
    } cases[] = {
        {ControllerFamily::DualShock, InputSystem::DeviceType::PlayStation},
        {ControllerFamily::XInput, InputSystem::DeviceType::Xbox},
        {ControllerFamily::SwitchPro, InputSystem::DeviceType::Unknown},
        {ControllerFamily::Other, InputSystem::DeviceType::Unknown},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(InputSystem::GetDeviceType(input->AddGamepad(c.family).get()), c.type);
    }
    EXPECT_EQ(InputSystem::GetDeviceType(input->AddKeyboard().get()), InputSystem::DeviceType::Unknown);
    EXPECT_EQ(InputSystem::GetDeviceType(nullptr), InputSystem::DeviceType::Unknown);
}

TEST_F(InputSystemTest, TheActiveControllerFallsBackToTheCurrentControllerThenTouchThenKeyboard) {
    InputSystem& system = StartInput();
    EXPECT_EQ(system.GetActiveController(), nullptr);
    const InputDevicePtr keyboard = input->AddKeyboard();
    EXPECT_EQ(system.GetActiveController(), keyboard);
    const InputDevicePtr touch = input->AddTouchscreen();
    EXPECT_EQ(system.GetActiveController(), touch);
    const InputDevicePtr pad = input->AddGamepad(ControllerFamily::XInput);
    EXPECT_EQ(system.GetActiveController(), pad);
    input->Press(keyboard, "q");
    Step();
    EXPECT_EQ(system.GetActiveController(), keyboard);
}

} // namespace
