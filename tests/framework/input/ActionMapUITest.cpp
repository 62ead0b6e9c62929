#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/InputActionMap.h"
#include "framework/players/ActionMapUI.h"
#include "tests/framework/input/InputTestFixture.h"

namespace {

using Korvo::Players::ActionMapUI;

// "Action: binding, binding, ..." per action, composites as "Dpad(Up=path ...)".
std::vector<std::string> Describe(const Engine::InputActionMap& map) {
    std::vector<std::string> lines;
    for (const auto& action : map.Actions()) {
        std::string line = action->Name() + ":";
        for (const Engine::InputBinding& binding : action->Bindings()) {
            line += " " + binding.path;
            if (binding.isComposite) {
                line += "(";
                for (const auto& part : binding.parts) {
                    line += part.name + "=" + part.path + " ";
                }
                line += ")";
            }
        }
        lines.push_back(line);
    }
    return lines;
}

class ActionMapUITest : public InputTests::InputFixture {};

TEST_F(ActionMapUITest, TheAndroidMapHasTouchPointingAndNoKeyboardOrMouse) {
    UseArgs({"--platform", "android"});
    StartInput();
    const ActionMapUI ui;
    EXPECT_EQ(ui.actionMap->Name(), "ActionMapUI");
    const std::vector<std::string> expected{
        "Submit: */{Submit} <SwitchProControllerHID>/buttonEast",
        "Cancel: */{Cancel} */{Back}",
        "AltOption1: <Gamepad>/buttonWest",
        "AltOption2: <Gamepad>/buttonNorth",
        "Navigate: <Gamepad>/leftStick <Gamepad>/rightStick <Gamepad>/dpad <Joystick>/stick",
        "PageScrollLeft: <Gamepad>/leftShoulder <Gamepad>/leftTrigger",
        "PageScrollRight: <Gamepad>/rightShoulder <Gamepad>/rightTrigger",
        "Point: <Touchscreen>/touch*/position",
        "LeftClick: <Touchscreen>/touch*/press",
    };
    EXPECT_EQ(Describe(*ui.actionMap), expected);
    EXPECT_EQ(ui.MiddleClick(), nullptr);
    EXPECT_EQ(ui.ScrollWheel(), nullptr);
    EXPECT_EQ(ui.LeftClick()->Type(), Engine::InputActionType::PassThrough);
}

TEST_F(ActionMapUITest, TheDesktopMapAddsKeysMouseAndTouch) {
    StartInput();
    const ActionMapUI ui;
    const std::vector<std::string> expected{
        "Submit: <Keyboard>/space <Keyboard>/return */{Submit} <SwitchProControllerHID>/buttonEast",
        "Cancel: <Keyboard>/escape */{Cancel} */{Back}",
        "AltOption1: <Gamepad>/buttonWest <Keyboard>/leftCtrl",
        "AltOption2: <Gamepad>/buttonNorth <Keyboard>/x",
        "Navigate: <Gamepad>/leftStick <Gamepad>/rightStick <Gamepad>/dpad <Joystick>/stick "
        "Dpad(Up=<Keyboard>/upArrow Down=<Keyboard>/downArrow Left=<Keyboard>/leftArrow Right=<Keyboard>/rightArrow "
        "Up=<Keyboard>/w Down=<Keyboard>/s Left=<Keyboard>/a Right=<Keyboard>/d )",
        "PageScrollLeft: <Gamepad>/leftShoulder <Gamepad>/leftTrigger <Keyboard>/q",
        "PageScrollRight: <Gamepad>/rightShoulder <Gamepad>/rightTrigger <Keyboard>/e",
        "ToggleFullScreen: <Keyboard>/f11",
        "Point: <Mouse>/position <Pen>/position <Touchscreen>/touch*/position",
        "LeftClick: <Mouse>/leftButton <Pen>/tip <Touchscreen>/touch*/press",
        "MiddleClick: <Mouse>/middleButton",
        "RightClick: <Mouse>/rightButton",
        "ScrollWheel: <Mouse>/scroll",
    };
    EXPECT_EQ(Describe(*ui.actionMap), expected);
}

TEST_F(ActionMapUITest, OutsideARunningGameThereAreNoPointerActions) {
    const ActionMapUI ui;
    EXPECT_EQ(ui.Point(), nullptr);
    EXPECT_EQ(ui.LeftClick(), nullptr);
    ASSERT_NE(ui.Submit(), nullptr);
    EXPECT_EQ(ui.Submit()->Bindings().size(), 2u);
}

TEST_F(ActionMapUITest, OnTheDesktopNavigateAnswersToArrowsAndWasd) {
    StartInput();
    ActionMapUI ui;
    std::vector<Engine::Vector2> moves;
    ui.Move()->performed.Add([&](const Engine::InputAction::CallbackContext& context) { moves.push_back(context.ReadVector2()); });
    ui.actionMap->Enable();
    const Engine::InputDevicePtr keyboard = input->AddKeyboard();
    for (const char* key : {"upArrow", "s", "a", "rightArrow"}) {
        input->Click(keyboard, key);
        Step();
    }
    ASSERT_EQ(moves.size(), 4u);
    EXPECT_EQ(moves[0].y, 1.0f);
    EXPECT_EQ(moves[1].y, -1.0f);
    EXPECT_EQ(moves[2].x, -1.0f);
    EXPECT_EQ(moves[3].x, 1.0f);
}

} // namespace
