/*
 * Builds the controls of each kind of device together with the state array they read, and passes
 * rumble and light bar settings on to the virtual hooks. The Make functions create a bare device
 * and then add controls, each either taking new slots at the end of the state or reading slots
 * that exist already. The order of these calls therefore fixes both the slot numbers and the order
 * in which controls are listed.
 */
#include "engine/input/InputDevice.h"

#include <utility>

#include "engine/core/Mathf.h"

namespace Engine {

namespace {

// Keyboard keys by control name, in the order the keyboard lists them.
constexpr std::string_view KeyNames[] = {
    "space", "return", "escape", "tab", "backspace", "upArrow", "downArrow", "leftArrow", "rightArrow", "leftCtrl",
    "rightCtrl", "leftShift", "rightShift", "leftAlt", "rightAlt", "a", "b", "c", "d", "e", "f", "g", "h", "i", "j",
    "k", "l", "m", "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z", "0", "1", "2", "3", "4", "5",
    "6", "7", "8", "9", "f11",
};

std::vector<std::string> KeyUsages(std::string_view key) {
    if (key == "return") {
        return {"Submit"};
    }
    if (key == "escape") {
        return {"Back", "Cancel"};
    }
    return {};
}

} // namespace

std::string InputDevice::GamepadLayout(ControllerFamily family) {
    switch (family) {
    case ControllerFamily::DualShock:
        return "DualShockGamepad";
    case ControllerFamily::XInput:
        return "XInputController";
    case ControllerFamily::SwitchPro:
        return "SwitchProControllerHID";
    // Families without a layout of their own, None included, get the class name itself.
    default:
        return "Gamepad";
    }
}

namespace {

// Gives the class name that IsLayout accepts besides the device's own layout. The switch has no
// default, so compilers can warn when an enumerator is added and not handled here.
std::string_view ClassLayout(DeviceClass deviceClass) {
    switch (deviceClass) {
    case DeviceClass::Keyboard:
        return "Keyboard";
    case DeviceClass::Mouse:
        return "Mouse";
    case DeviceClass::Pen:
        return "Pen";
    case DeviceClass::Touchscreen:
        return "Touchscreen";
    case DeviceClass::Gamepad:
        return "Gamepad";
    case DeviceClass::Joystick:
        return "Joystick";
    case DeviceClass::Other:
        break;
    }
    return {};
}

} // namespace

InputDevice::InputDevice(DeviceClass deviceClass, std::string layout, std::string displayName, ControllerFamily family)
    : deviceClass(deviceClass), layout(std::move(layout)), displayName(std::move(displayName)), family(family) {}

// A device with the layout "DualShockGamepad" answers to that name and to "Gamepad", so a binding
// can aim at one family or at every controller.
bool InputDevice::IsLayout(std::string_view name) const { return name == layout || name == ClassLayout(deviceClass); }

InputControl* InputDevice::FindControl(std::string_view name) const {
    for (const auto& control : controls) {
        if (control->Name() == name) {
            return control.get();
        }
    }
    return nullptr;
}

int InputDevice::AddControl(std::string name, ControlKind kind, int slotCount, std::vector<std::string> usages) {
    // Slots are only appended, so indices given out earlier stay valid. On a device with 3 slots,
    // a control of 2 gets slots 3 and 4, and 3 is returned.
    const int first = static_cast<int>(state.size());
    std::vector<int> slots;
    for (int i = 0; i < slotCount; ++i) {
        slots.push_back(first + i);
        state.push_back(0);
    }
    // Each control points back to this device and has its own allocation, so pointers to controls
    // survive the growth of this vector.
    controls.push_back(std::make_unique<InputControl>(*this, std::move(name), kind, std::move(slots), std::move(usages)));
    return first;
}

// Leaves the state as it is, so the slots passed in must exist already; reading an index past the
// end of the state throws.
void InputDevice::AddControlOver(std::string name, ControlKind kind, std::vector<int> slots, std::vector<std::string> usages) {
    controls.push_back(std::make_unique<InputControl>(*this, std::move(name), kind, std::move(slots), std::move(usages)));
}

void InputDevice::AddStick(const std::string& name) {
    const int x = AddControl(name, ControlKind::Vector2, 2);
    // The axes read the same two slots as the stick, so one write to the state moves the stick and
    // its axis together.
    AddControlOver(name + "/x", ControlKind::Axis, {x});
    AddControlOver(name + "/y", ControlKind::Axis, {x + 1});
}

void InputDevice::AddDpad(const std::string& name) {
    const int first = static_cast<int>(state.size());
    // Makes the four slots directly, because the d-pad and its buttons are all added over them.
    // Their order, up, down, left, right, is the one InputControl::ValueIn expects of a Dpad.
    state.insert(state.end(), 4, 0.0f);
    AddControlOver(name, ControlKind::Dpad, {first, first + 1, first + 2, first + 3});
    AddControlOver(name + "/up", ControlKind::Button, {first});
    AddControlOver(name + "/down", ControlKind::Button, {first + 1});
    AddControlOver(name + "/left", ControlKind::Button, {first + 2});
    AddControlOver(name + "/right", ControlKind::Button, {first + 3});
}

std::shared_ptr<InputDevice> InputDevice::MakeKeyboard() {
    auto device = std::make_shared<InputDevice>(DeviceClass::Keyboard, "Keyboard", "Keyboard", ControllerFamily::None);
    for (std::string_view key : KeyNames) {
        // One slot per key, so a key's slot equals its index in KeyNames: "space" is 0 and
        // "return" is 1. Reordering the table moves the slots.
        device->AddControl(std::string(key), ControlKind::Button, 1, KeyUsages(key));
    }
    return device;
}

std::shared_ptr<InputDevice> InputDevice::MakeMouse() {
    auto device = std::make_shared<InputDevice>(DeviceClass::Mouse, "Mouse", "Mouse", ControllerFamily::None);
    // The three vectors take slots 0 to 5 in pairs, and the buttons follow in slots 6 to 8.
    device->AddControl("position", ControlKind::Vector2, 2);
    device->AddControl("delta", ControlKind::Vector2, 2);
    device->AddControl("scroll", ControlKind::Vector2, 2);
    device->AddControl("leftButton", ControlKind::Button, 1);
    device->AddControl("rightButton", ControlKind::Button, 1);
    device->AddControl("middleButton", ControlKind::Button, 1);
    return device;
}

std::shared_ptr<InputDevice> InputDevice::MakeTouchscreen() {
    auto device = std::make_shared<InputDevice>(DeviceClass::Touchscreen, "Touchscreen", "Touchscreen", ControllerFamily::None);
    // The primary touch (the first finger down) first, then each finger.
    device->AddControl("press", ControlKind::Button, 1);
    device->AddControl("position", ControlKind::Vector2, 2);
    for (int i = 0; i < MaxTouches; ++i) {
        // The primary touch uses slots 0 to 2 and each finger the next three: finger i has its
        // press at 3 + 3 * i and its position in the two after it. For touch4 that is slot 15,
        // then 16 and 17.
        const std::string touch = "touch" + std::to_string(i);
        device->AddControl(touch + "/press", ControlKind::Button, 1);
        device->AddControl(touch + "/position", ControlKind::Vector2, 2);
    }
    return device;
}

std::shared_ptr<InputDevice> InputDevice::MakeGamepad(ControllerFamily family, std::string displayName, bool hasDualMotors,
                                                      bool hasLightBar) {
    // The class is Gamepad whatever the family, so "<Gamepad>" paths match the device even when
    // its layout is more specific.
    auto device = std::make_shared<InputDevice>(DeviceClass::Gamepad, GamepadLayout(family), std::move(displayName), family);
    device->AddGamepadControls(hasDualMotors, hasLightBar);
    return device;
}

void InputDevice::AddGamepadControls(bool dualMotors, bool lightBar) {
    // These flags gate SetMotorSpeeds and SetLightBarColor, which do nothing while they are false.
    hasDualMotors = dualMotors;
    hasLightBar = lightBar;
    // The twelve single buttons from here to rightStickPress take slots 0 to 11 when the device
    // had none before.
    AddControl("buttonSouth", ControlKind::Button, 1, {"Submit"});
    AddControl("buttonEast", ControlKind::Button, 1, {"Back", "Cancel"});
    AddControl("buttonWest", ControlKind::Button, 1);
    AddControl("buttonNorth", ControlKind::Button, 1);
    AddControl("leftShoulder", ControlKind::Button, 1);
    AddControl("rightShoulder", ControlKind::Button, 1);
    AddControl("leftTrigger", ControlKind::Button, 1);
    AddControl("rightTrigger", ControlKind::Button, 1);
    AddControl("start", ControlKind::Button, 1, {"Menu"});
    AddControl("select", ControlKind::Button, 1);
    AddControl("leftStickPress", ControlKind::Button, 1);
    AddControl("rightStickPress", ControlKind::Button, 1);
    // Continuing that count, leftStick reads slots 12 and 13, rightStick 14 and 15, and the d-pad
    // 16 to 19.
    AddStick("leftStick");
    AddStick("rightStick");
    AddDpad("dpad");
}

void InputDevice::SetMotorSpeeds(float lowFrequency, float highFrequency) {
    if (!hasDualMotors) {
        return;
    }
    // The clamped speeds are stored and then handed on, so the getters report what the hook
    // received: a request of 1.5 is kept and applied as 1.
    lowFrequencySpeed = Mathf::Clamp01(lowFrequency);
    highFrequencySpeed = Mathf::Clamp01(highFrequency);
    ApplyMotorSpeeds(lowFrequencySpeed, highFrequencySpeed);
}

void InputDevice::SetLightBarColor(Color color) {
    if (!hasLightBar) {
        return;
    }
    // Stored here because the base hook does nothing, so LightBarColor returns the last color set
    // even without a driver override.
    lightBarColor = color;
    ApplyLightBarColor(color);
}

} // namespace Engine
