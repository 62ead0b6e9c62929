#pragma once
// InputSystem: the framework's one listener to the engine's input manager. It announces
// controllers that connect and disconnect, reports every control just pressed on a supported
// device, and keeps the active device (the supported device whose control was pressed last),
// which decides the button icons shown. It steps the device-vibration manager every frame.
// Main thread only.

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputDeviceChange.h"
#include "engine/input/InputEvent.h"
#include "framework/core/Systems.h"

namespace Engine {
class InputControl;
class InputManager;
} // namespace Engine

namespace Korvo {
class Hardware;
}

namespace Korvo::Input {

class InputSystem : public Korvo::Systems::System {
public:
    // The style of a device, for choosing icon sets.
    enum class DeviceType {
        Unknown = 0,
        Xbox = 1,
        PlayStation = 2,
        SwitchFullKey = 3,
        SwitchHandheld = 4,
        SwitchJoyDual = 5,
        SwitchJoyLeftVertical = 6,
        SwitchJoyLeftHorizontal = 7,
        SwitchJoyRightVertical = 8,
        SwitchJoyRightHorizontal = 9,
    };

    // A physical control of a game controller, for choosing a prompt's icon.
    enum class ControlType {
        LeftAnalogStick = 0,
        RightAnalogStick = 1,
        DPad = 2,
        FaceButtonSouth = 3,
        FaceButtonEast = 4,
        FaceButtonWest = 5,
        FaceButtonNorth = 6,
        Start = 7,
        Select = 8,
        LeftAnalogStickClick = 9,
        RightAnalogStickClick = 10,
        LeftBumper = 11,
        RightBumper = 12,
        LeftTrigger = 13,
        RightTrigger = 14,
    };

    Engine::Event<const Engine::InputDevicePtr&> onControllerConnected;
    Engine::Event<const Engine::InputDevicePtr&> onControllerDisconnected;
    // The supported device whose control was pressed last; none until the first press, and kept
    // when that device disconnects.
    Engine::InputDevicePtr activeInputDevice;
    Engine::Event<const Engine::InputDevicePtr&> onActiveInputDeviceChanged;
    // Every control pressed on a supported device; the control lives during the call only.
    Engine::Event<Engine::InputControl*> onAnyDeviceAnyButtonPressed;

    // Sets the vibration manager up, then hears the current input manager's device changes and
    // events.
    void Setup() override;
    // Steps the vibration manager.
    void OnTick() override;
    // Stops hearing the input manager, then cleans the vibration manager up.
    void Cleanup() override;

    // Game controllers always; a keyboard or touch screen when the hardware module supports that
    // kind of input; nothing else (mouse, pen, none).
    bool IsDeviceSupported(const Engine::InputDevice* device) const;
    // The active device, else the current game controller, else the current touch screen (when
    // touch is supported), else the current keyboard (when the keyboard is), else none.
    Engine::InputDevicePtr GetActiveController() const;
    // DualShock family: PlayStation; XInput: Xbox; anything else, or none: Unknown.
    static DeviceType GetDeviceType(const Engine::InputDevice* device);
    // For a state or delta-state event: the controls it changes that its new state presses at the
    // default press point, in the device's order; nothing for other events.
    static std::vector<Engine::InputControl*> GetPressedControls(const Engine::InputEvent& event,
                                                                 const Engine::InputDevice& device);

private:
    void OnDeviceChange(const Engine::InputDevicePtr& device, Engine::InputDeviceChange change);
    void OnInputEvent(const Engine::InputEvent& event, Engine::InputDevice& device);
    void OnAnyButtonPressed(Engine::InputControl* control);
    static const Hardware* HardwareModule();

    std::shared_ptr<Engine::InputManager> manager;
    Engine::EventToken eventSubscription;
    Engine::EventToken deviceChangeSubscription;
};

} // namespace Korvo::Input
