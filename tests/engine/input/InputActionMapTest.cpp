#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/input/HeadlessInput.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputActionMap.h"
#include "engine/input/InputControl.h"
#include "engine/input/InputManager.h"
#include "tests/engine/EngineTestFixture.h"

namespace {

using Engine::ControllerFamily;
using Engine::InputAction;
using Engine::InputActionType;
using Engine::InputDevicePtr;

class InputActionMapTest : public EngineTests::EngineTest {
protected:
    // Writes "action.phase value" for every callback of `action`.
    void Record(InputAction& action) {
        auto line = [this](const char* phase) {
            return [this, phase](const InputAction::CallbackContext& context) {
                const Engine::Vector2 v = context.ReadVector2();
                log.push_back(context.action->Name() + "." + phase + " " + Format(v.x) + "," + Format(v.y));
            };
        };
        action.started.Add(line("started"));
        action.performed.Add(line("performed"));
        action.canceled.Add(line("canceled"));
    }

    static std::string Format(float value) {
        char text[16];
        std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
        return text;
    }

    std::vector<std::string> Take() { return std::exchange(log, {}); }

    Engine::HeadlessInput input;
    Engine::InputActionMap map{"UI"};
    std::vector<std::string> log;
};

TEST_F(InputActionMapTest, AButtonStartsAndPerformsOnceWhilePressedAndCancelsOnRelease) {
    const InputDevicePtr keyboard = input.AddKeyboard();
    InputAction& submit = map.AddAction("Submit", InputActionType::Button);
    submit.AddBinding("<Keyboard>/space");
    submit.AddBinding("*/{Submit}");
    Record(submit);
    map.Enable();

    input.Press(keyboard, "space");
    Step();
    input.Press(keyboard, "return"); // a second bound key while the first is held
    Step();
    input.Release(keyboard, "return");
    input.Release(keyboard, "space");
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"Submit.started 1,0", "Submit.performed 1,0", "Submit.canceled 0,0"}));
}

TEST_F(InputActionMapTest, AnAnalogTriggerStartsBelowThePressPointAndPerformsAtIt) {
    const InputDevicePtr pad = input.AddGamepad(ControllerFamily::XInput);
    InputAction& page = map.AddAction("PageScrollLeft", InputActionType::Button);
    page.AddBinding("<Gamepad>/leftTrigger");
    Record(page);
    map.Enable();
    const float values[] = {0.2f, 0.6f, 0.4f, 0.3f, 0.6f, 0.0f};
    for (float value : values) {
        input.Set(pad, "leftTrigger", value);
        Step();
    }
    // 0.4 still holds the press; 0.3 is below three quarters of the press point: a release.
    EXPECT_EQ(Take(), (std::vector<std::string>{"PageScrollLeft.started 0.2,0", "PageScrollLeft.performed 0.6,0",
                                                "PageScrollLeft.canceled 0.3,0", "PageScrollLeft.started 0.6,0",
                                                "PageScrollLeft.performed 0.6,0", "PageScrollLeft.canceled 0,0"}));
}

TEST_F(InputActionMapTest, TheDpadCompositeAnswersToRepeatedPartsAndStickAndDpad) {
    const InputDevicePtr keyboard = input.AddKeyboard();
    const InputDevicePtr pad = input.AddGamepad(ControllerFamily::DualShock);
    InputAction& move = map.AddAction("Navigate", InputActionType::Value);
    move.AddBinding("<Gamepad>/leftStick");
    move.AddBinding("<Gamepad>/dpad");
    move.AddCompositeBinding("Dpad")
        .With("Up", "<Keyboard>/upArrow")
        .With("Down", "<Keyboard>/downArrow")
        .With("Left", "<Keyboard>/leftArrow")
        .With("Right", "<Keyboard>/rightArrow")
        .With("Up", "<Keyboard>/w")
        .With("Down", "<Keyboard>/s")
        .With("Left", "<Keyboard>/a")
        .With("Right", "<Keyboard>/d");
    Record(move);
    map.Enable();

    input.Press(keyboard, "w");
    Step();
    input.Release(keyboard, "w");
    Step();
    input.Press(keyboard, "d");
    input.Press(keyboard, "upArrow");
    Step();
    input.Release(keyboard, "d");
    input.Release(keyboard, "upArrow");
    Step();
    input.Press(pad, "dpad/left");
    Step();
    input.Release(pad, "dpad/left");
    input.SetVector(pad, "leftStick", {0, -0.5f});
    Step();
    input.SetVector(pad, "leftStick", {0, 0});
    Step();
    const std::vector<std::string> expected{
        "Navigate.started 0,1", "Navigate.performed 0,1", "Navigate.canceled 0,0",
        // "d" then the up arrow arrive in one frame as two events
        "Navigate.started 1,0", "Navigate.performed 1,0", "Navigate.performed 0.707107,0.707107",
        "Navigate.performed 0,1", "Navigate.canceled 0,0",
        "Navigate.started -1,0", "Navigate.performed -1,0", "Navigate.canceled 0,0",
        "Navigate.started 0,-0.5", "Navigate.performed 0,-0.5", "Navigate.canceled 0,0",
    };
    EXPECT_EQ(Take(), expected);
}

TEST_F(InputActionMapTest, APassThroughActionPerformsOnEveryChangeOfEveryFinger) {
    const InputDevicePtr touch = input.AddTouchscreen();
    InputAction& click = map.AddAction("LeftClick", InputActionType::PassThrough);
    click.AddBinding("<Touchscreen>/touch*/press");
    std::vector<std::string> controls;
    click.performed.Add([&](const InputAction::CallbackContext& context) {
        controls.push_back(context.control->Name() + "=" + Format(context.ReadValue()));
    });
    map.Enable();
    input.TouchDown(touch, 0, {10, 10});
    input.TouchDown(touch, 1, {20, 20});
    input.TouchUp(touch, 0);
    Step();
    EXPECT_EQ(controls, (std::vector<std::string>{"touch0/press=1", "touch1/press=1", "touch0/press=0"}));
}

TEST_F(InputActionMapTest, ARestrictedMapHearsOnlyItsDevices) {
    const InputDevicePtr first = input.AddGamepad(ControllerFamily::XInput, "One");
    const InputDevicePtr second = input.AddGamepad(ControllerFamily::XInput, "Two");
    InputAction& submit = map.AddAction("Submit", InputActionType::Button);
    submit.AddBinding("*/{Submit}");
    std::vector<int> pressedBy;
    map.onActionTriggered.Add([&](const InputAction::CallbackContext& context) {
        if (context.phase == Engine::InputActionPhase::Performed) {
            pressedBy.push_back(context.control->Device().DeviceId());
        }
    });
    map.SetDevices({second});
    map.Enable();
    input.Click(first, "buttonSouth");
    input.Click(second, "buttonSouth");
    Step();
    map.ClearDevices();
    input.Click(first, "buttonSouth");
    Step();
    EXPECT_EQ(pressedBy, (std::vector<int>{second->DeviceId(), first->DeviceId()}));
}

TEST_F(InputActionMapTest, ADisabledMapHearsNothingAndCancelsWhatRuns) {
    const InputDevicePtr keyboard = input.AddKeyboard();
    InputAction& cancel = map.AddAction("Cancel", InputActionType::Button);
    cancel.AddBinding("<Keyboard>/escape");
    Record(cancel);
    input.Press(keyboard, "escape");
    Step();
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(cancel.Phase(), Engine::InputActionPhase::Disabled);
    input.Release(keyboard, "escape");
    Step();
    map.Enable();
    input.Press(keyboard, "escape");
    Step();
    map.Disable();
    EXPECT_EQ(Take(), (std::vector<std::string>{"Cancel.started 1,0", "Cancel.performed 1,0", "Cancel.canceled 0,0"}));
}

TEST_F(InputActionMapTest, AnAssetFindsActionsByMapAndName) {
    Engine::InputActionAsset asset;
    Engine::InputActionMap& ui = asset.AddActionMap(std::make_unique<Engine::InputActionMap>("ActionMapUI"));
    InputAction& submit = ui.AddAction("Submit", InputActionType::Button);
    EXPECT_EQ(asset.FindAction("ActionMapUI/Submit"), &submit);
    EXPECT_EQ(asset.FindAction("Submit"), &submit);
    EXPECT_EQ(asset.FindAction("Other/Submit"), nullptr);
    EXPECT_EQ(asset.FindActionMap("ActionMapUI"), &ui);
    EXPECT_EQ(ui.FindAction("Cancel"), nullptr);
}

} // namespace
