#include <gtest/gtest.h>

#include <string>

#include "engine/input/InputControlPath.h"
#include "engine/input/InputDevice.h"

namespace {

using Engine::ControllerFamily;
using Engine::InputDevice;
using Engine::InputControlPath::Matches;

struct PathCase {
    const char* path;
    const char* control;
    bool matches;
};

TEST(InputControlPath, PathsNameControlsByLayoutClassWildcardAndUsage) {
    const auto dualShock = InputDevice::MakeGamepad(ControllerFamily::DualShock, "DualSense", true, true);
    const auto switchPro = InputDevice::MakeGamepad(ControllerFamily::SwitchPro, "Pro Controller", true, false);
    const auto keyboard = InputDevice::MakeKeyboard();
    const auto touch = InputDevice::MakeTouchscreen();
    struct DeviceCase {
        const InputDevice* device;
        PathCase check;
    };
    const DeviceCase cases[] = {
        {dualShock.get(), {"<Gamepad>/buttonSouth", "buttonSouth", true}},
        {dualShock.get(), {"<DualShockGamepad>/buttonSouth", "buttonSouth", true}},
        {dualShock.get(), {"<SwitchProControllerHID>/buttonEast", "buttonEast", false}},
        {switchPro.get(), {"<SwitchProControllerHID>/buttonEast", "buttonEast", true}},
        {dualShock.get(), {"<Gamepad>/leftStick", "leftStick/x", false}},
        {dualShock.get(), {"*/{Submit}", "buttonSouth", true}},
        {dualShock.get(), {"*/{Cancel}", "buttonEast", true}},
        {dualShock.get(), {"*/{Back}", "buttonEast", true}},
        {dualShock.get(), {"*/{Submit}", "buttonEast", false}},
        {keyboard.get(), {"*/{Submit}", "return", true}},
        {keyboard.get(), {"*/{Cancel}", "escape", true}},
        {keyboard.get(), {"<Gamepad>/buttonSouth", "space", false}},
        {keyboard.get(), {"<Keyboard>/space", "space", true}},
        {touch.get(), {"<Touchscreen>/touch*/press", "touch3/press", true}},
        {touch.get(), {"<Touchscreen>/touch*/press", "press", false}},
        {touch.get(), {"<Touchscreen>/touch*/position", "touch0/press", false}},
        {touch.get(), {"<Mouse>/position", "position", false}},
        {touch.get(), {"Touchscreen/press", "press", false}},
    };
    for (const DeviceCase& c : cases) {
        const Engine::InputControl* control = c.device->FindControl(c.check.control);
        ASSERT_NE(control, nullptr) << c.check.control;
        EXPECT_EQ(Matches(c.check.path, *control), c.check.matches) << c.check.path << " on " << control->Path();
    }
}

TEST(InputControlPath, WildcardsDoNotCrossSlashes) {
    EXPECT_TRUE(Engine::InputControlPath::Glob("touch*/press", "touch12/press"));
    EXPECT_FALSE(Engine::InputControlPath::Glob("touch*", "touch1/press"));
    EXPECT_TRUE(Engine::InputControlPath::Glob("*", "space"));
    EXPECT_FALSE(Engine::InputControlPath::Glob("space", "spacebar"));
}

TEST(InputControlPath, ResolveListsEveryFingerInDeviceOrder) {
    const auto touch = InputDevice::MakeTouchscreen();
    const auto found = Engine::InputControlPath::Resolve("<Touchscreen>/touch*/press", *touch);
    ASSERT_EQ(found.size(), static_cast<std::size_t>(InputDevice::MaxTouches));
    EXPECT_EQ(found.front()->Name(), "touch0/press");
    EXPECT_EQ(found.back()->Path(), "/Touchscreen/touch4/press");
}

} // namespace
