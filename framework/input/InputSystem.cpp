/*
 * Connects the engine's input manager to the framework's own events. Device changes are reduced to
 * connected or disconnected, while input events are searched for pressed controls, which are
 * filtered by device support and may switch the active device before they are announced. Setup and
 * Cleanup mirror each other around these subscriptions, with the vibration manager set up first
 * and cleaned up last.
 */
#include "framework/input/InputSystem.h"

#include "engine/input/InputControl.h"
#include "engine/input/InputManager.h"
#include "framework/input/InputDeviceVibrationManager.h"
#include "framework/platform/Hardware.h"
#include "framework/platform/PlatformSystem.h"

namespace Korvo::Input {

// Null without a platform system. The support checks then treat keyboard and touch as unsupported,
// while gamepads stay supported.
const Hardware* InputSystem::HardwareModule() {
    const PlatformSystem* platform = Systems::Get<PlatformSystem>();
    return platform ? platform->hardware.get() : nullptr;
}

void InputSystem::Setup() {
    InputDeviceVibrationManager::Setup();
    // The shared pointer is kept so that Cleanup unsubscribes from the very manager subscribed to
    // here, and so that it still exists then.
    manager = Engine::InputManager::CurrentShared();
    deviceChangeSubscription = manager->onDeviceChange.Add(
        [this](const Engine::InputDevicePtr& device, Engine::InputDeviceChange change) { OnDeviceChange(device, change); });
    eventSubscription = manager->onEvent.Add(
        [this](const Engine::InputEvent& event, Engine::InputDevice& device) { OnInputEvent(event, device); });
}

void InputSystem::OnTick() { InputDeviceVibrationManager::TickVibrations(); }

void InputSystem::Cleanup() {
    if (manager) {
        manager->onEvent.Remove(eventSubscription);
        manager->onDeviceChange.Remove(deviceChangeSubscription);
        // Releasing the pointer makes a repeated Cleanup skip the unsubscribing.
        manager.reset();
    }
    // This manager removes its handlers from this system's events, so it must run before the
    // system is destroyed.
    InputDeviceVibrationManager::Cleanup();
}

bool InputSystem::IsDeviceSupported(const Engine::InputDevice* device) const {
    if (device == nullptr) {
        return false;
    }
    const Hardware* hardware = HardwareModule();
    switch (device->Class()) {
    case Engine::DeviceClass::Gamepad:
        return true;
    case Engine::DeviceClass::Keyboard:
        return hardware && hardware->IsKeyboardInputSupported();
    case Engine::DeviceClass::Touchscreen:
        return hardware && hardware->IsTouchInputSupported();
    default:
        return false;
    }
}

Engine::InputDevicePtr InputSystem::GetActiveController() const {
    // A device that was used wins over any that is merely present, even a keyboard over a
    // connected gamepad.
    if (activeInputDevice) {
        return activeInputDevice;
    }
    const Engine::InputManager& input = Engine::InputManager::Current();
    if (Engine::InputDevicePtr gamepad = input.CurrentDevice(Engine::DeviceClass::Gamepad)) {
        return gamepad;
    }
    const Hardware* hardware = HardwareModule();
    if (hardware && hardware->IsTouchInputSupported()) {
        // If touch is supported but there is no touch screen, the search goes on to the keyboard.
        if (Engine::InputDevicePtr touch = input.CurrentDevice(Engine::DeviceClass::Touchscreen)) {
            return touch;
        }
    }
    if (hardware && hardware->IsKeyboardInputSupported()) {
        // May itself be null when no keyboard is present.
        return input.CurrentDevice(Engine::DeviceClass::Keyboard);
    }
    return nullptr;
}

// The Switch styles are never returned here; their controllers come out as Unknown unless they
// report one of the two families below.
InputSystem::DeviceType InputSystem::GetDeviceType(const Engine::InputDevice* device) {
    if (device == nullptr) {
        return DeviceType::Unknown;
    }
    switch (device->Family()) {
    case Engine::ControllerFamily::DualShock:
        return DeviceType::PlayStation;
    case Engine::ControllerFamily::XInput:
        return DeviceType::Xbox;
    default:
        return DeviceType::Unknown;
    }
}

std::vector<Engine::InputControl*> InputSystem::GetPressedControls(const Engine::InputEvent& event,
                                                                   const Engine::InputDevice& device) {
    std::vector<Engine::InputControl*> pressed;
    if (event.type != Engine::InputEventType::State && event.type != Engine::InputEventType::DeltaState) {
        return pressed;
    }
    // The event is applied to a copy of the state, so the pressed test sees the values the event
    // brings without changing the device.
    const std::vector<float> after = event.Apply(device.State());
    for (Engine::InputControl* control : Engine::InputManager::ChangedControls(event, device)) {
        // Only the new value is tested, so a control that the event moves back below the press
        // point is left out.
        if (control->MagnitudeIn(after) >= Engine::InputManager::DefaultButtonPressPoint) {
            pressed.push_back(control);
        }
    }
    return pressed;
}

void InputSystem::OnDeviceChange(const Engine::InputDevicePtr& device, Engine::InputDeviceChange change) {
    switch (change) {
    case Engine::InputDeviceChange::Added:
    case Engine::InputDeviceChange::Reconnected:
    case Engine::InputDeviceChange::Enabled:
        onControllerConnected.Invoke(device);
        break;
    case Engine::InputDeviceChange::Removed:
    case Engine::InputDeviceChange::Disconnected:
    case Engine::InputDeviceChange::Disabled:
        onControllerDisconnected.Invoke(device);
        break;
    // Other kinds of change are ignored.
    default:
        break;
    }
}

void InputSystem::OnInputEvent(const Engine::InputEvent& event, Engine::InputDevice& device) {
    for (Engine::InputControl* control : GetPressedControls(event, device)) {
        OnAnyButtonPressed(control);
    }
}

void InputSystem::OnAnyButtonPressed(Engine::InputControl* control) {
    // The null test must come first, since the next one reads the control's device.
    if (control == nullptr || !IsDeviceSupported(&control->Device()) || !control->IsAxisType()) {
        return;
    }
    // Devices are compared by id, so further presses on the same device raise no change notice.
    if (!activeInputDevice || activeInputDevice->DeviceId() != control->Device().DeviceId()) {
        // Takes shared ownership, which keeps the device object valid after it disconnects.
        activeInputDevice = control->Device().shared_from_this();
        onActiveInputDeviceChanged.Invoke(activeInputDevice);
    }
    // Raised after the switch, so listeners already find the pressed control's device as the
    // active one.
    onAnyDeviceAnyButtonPressed.Invoke(control);
}

} // namespace Korvo::Input
