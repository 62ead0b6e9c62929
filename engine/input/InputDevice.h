#pragma once
// InputDevice: one input device (keyboard, mouse, touch screen, game controller) with its controls
// and current state. The input manager gives every device a numeric id, never 0, that stays the
// same while the device is disconnected and reconnected. Devices are shared (InputDevicePtr) so
// that whoever remembers one never holds a dangling pointer; a removed device keeps its id and
// reads as not connected. Made by the layout functions below; main thread only.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/input/InputControl.h"

namespace Engine {

enum class DeviceClass { Keyboard, Mouse, Pen, Touchscreen, Gamepad, Joystick, Other };

// The maker's family of a game controller.
enum class ControllerFamily {
    None,      // not a game controller
    DualShock, // PlayStation 3, 4 and 5 controllers
    XInput,    // Xbox controllers
    SwitchPro,
    Other,
};

class InputDevice : public std::enable_shared_from_this<InputDevice> {
public:
    // The touch screen's fingers, touch0 to touch{MaxTouches - 1}.
    static constexpr int MaxTouches = 5;

    static std::shared_ptr<InputDevice> MakeKeyboard();
    static std::shared_ptr<InputDevice> MakeMouse();
    static std::shared_ptr<InputDevice> MakeTouchscreen();
    // A game controller of `family` (its layout: "DualShockGamepad", "XInputController",
    // "SwitchProControllerHID", else "Gamepad"); rumble and light bar as the hardware has them.
    static std::shared_ptr<InputDevice> MakeGamepad(ControllerFamily family, std::string displayName, bool hasDualMotors,
                                                    bool hasLightBar);

    InputDevice(DeviceClass deviceClass, std::string layout, std::string displayName, ControllerFamily family);
    virtual ~InputDevice() = default;
    InputDevice(const InputDevice&) = delete;
    InputDevice& operator=(const InputDevice&) = delete;

    // 0 until the input manager adds the device.
    int DeviceId() const { return deviceId; }
    DeviceClass Class() const { return deviceClass; }
    // The most specific layout name ("Keyboard", "DualShockGamepad").
    const std::string& Layout() const { return layout; }
    // Whether a path's "<name>" names this device: its layout or the class it belongs to
    // ("Gamepad" names every game controller).
    bool IsLayout(std::string_view name) const;
    const std::string& DisplayName() const { return displayName; }
    ControllerFamily Family() const { return family; }
    bool Connected() const { return connected; }
    bool Enabled() const { return enabled; }

    const std::vector<std::unique_ptr<InputControl>>& Controls() const { return controls; }
    // The control of that name, or null.
    InputControl* FindControl(std::string_view name) const;
    // One float per state slot.
    const std::vector<float>& State() const { return state; }

    bool HasDualMotors() const { return hasDualMotors; }
    bool HasLightBar() const { return hasLightBar; }
    // Drives the two rumble motors (each clamped to [0, 1]); nothing on a device without them.
    void SetMotorSpeeds(float lowFrequency, float highFrequency);
    // Stops the motors.
    void ResetHaptics() { SetMotorSpeeds(0, 0); }
    float LowFrequencyMotorSpeed() const { return lowFrequencySpeed; }
    float HighFrequencyMotorSpeed() const { return highFrequencySpeed; }
    void SetLightBarColor(Color color);
    Color LightBarColor() const { return lightBarColor; }

protected:
    // For a game controller made by a driver: the controls every controller has, and its haptics.
    void AddGamepadControls(bool dualMotors, bool lightBar);
    static std::string GamepadLayout(ControllerFamily family);

    // Hands the speeds to the hardware (the base keeps them only).
    virtual void ApplyMotorSpeeds(float /*lowFrequency*/, float /*highFrequency*/) {}
    virtual void ApplyLightBarColor(Color /*color*/) {}

private:
    friend class InputManager;

    // Adds a control over `slotCount` new slots; returns its first slot.
    int AddControl(std::string name, ControlKind kind, int slotCount, std::vector<std::string> usages = {});
    // A control reading slots that already exist.
    void AddControlOver(std::string name, ControlKind kind, std::vector<int> slots, std::vector<std::string> usages = {});
    void AddStick(const std::string& name);
    void AddDpad(const std::string& name);

    DeviceClass deviceClass;
    std::string layout;
    std::string displayName;
    ControllerFamily family;
    int deviceId = 0;
    bool connected = false;
    bool enabled = true;
    bool hasDualMotors = false;
    bool hasLightBar = false;
    float lowFrequencySpeed = 0;
    float highFrequencySpeed = 0;
    Color lightBarColor = Color::Black();
    std::vector<std::unique_ptr<InputControl>> controls;
    std::vector<float> state;
};

using InputDevicePtr = std::shared_ptr<InputDevice>;

} // namespace Engine
