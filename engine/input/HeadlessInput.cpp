#include "engine/input/HeadlessInput.h"

#include <utility>

#include "engine/core/Exceptions.h"
#include "engine/input/InputManager.h"

namespace Engine {

HeadlessInput::HeadlessInput() : manager(&InputManager::Current()) {}

InputDevicePtr HeadlessInput::AddKeyboard() { return manager->AddDevice(InputDevice::MakeKeyboard()); }

InputDevicePtr HeadlessInput::AddMouse() { return manager->AddDevice(InputDevice::MakeMouse()); }

InputDevicePtr HeadlessInput::AddTouchscreen() { return manager->AddDevice(InputDevice::MakeTouchscreen()); }

InputDevicePtr HeadlessInput::AddGamepad(ControllerFamily family, std::string displayName, bool hasDualMotors, bool hasLightBar) {
    return manager->AddDevice(InputDevice::MakeGamepad(family, std::move(displayName), hasDualMotors, hasLightBar));
}

void HeadlessInput::Disconnect(const InputDevicePtr& device) { manager->DisconnectDevice(device); }

void HeadlessInput::Reconnect(const InputDevicePtr& device) { manager->ReconnectDevice(device); }

void HeadlessInput::Remove(const InputDevicePtr& device) { manager->RemoveDevice(device); }

const InputControl& HeadlessInput::Control(const InputDevicePtr& device, std::string_view name) const {
    const InputControl* control = device->FindControl(name);
    if (!control) {
        throw ArgumentError("The device " + device->DisplayName() + " has no control " + std::string(name));
    }
    return *control;
}

void HeadlessInput::QueueSlots(const InputDevicePtr& device, std::vector<std::pair<int, float>> delta) {
    InputEvent event;
    event.type = InputEventType::DeltaState;
    event.deviceId = device->DeviceId();
    event.delta = std::move(delta);
    manager->QueueEvent(std::move(event));
}

void HeadlessInput::Click(const InputDevicePtr& device, std::string_view control) {
    Press(device, control);
    Release(device, control);
}

void HeadlessInput::Set(const InputDevicePtr& device, std::string_view name, float value) {
    const InputControl& control = Control(device, name);
    if (control.Slots().size() != 1) {
        throw ArgumentError("The control " + control.Path() + " takes a vector");
    }
    QueueSlots(device, {{control.Slots()[0], value}});
}

void HeadlessInput::SetVector(const InputDevicePtr& device, std::string_view name, Vector2 value) {
    const InputControl& control = Control(device, name);
    if (control.Kind() != ControlKind::Vector2) {
        throw ArgumentError("The control " + control.Path() + " takes one value");
    }
    QueueSlots(device, {{control.Slots()[0], value.x}, {control.Slots()[1], value.y}});
}

void HeadlessInput::RepeatState(const InputDevicePtr& device) {
    InputEvent event;
    event.type = InputEventType::State;
    event.deviceId = device->DeviceId();
    event.state = device->State();
    manager->QueueEvent(std::move(event));
}

void HeadlessInput::QueuePrimaryTouch(const InputDevicePtr& touchscreen, std::vector<std::pair<int, float>>& delta) {
    if (primaryFinger && !touches[static_cast<std::size_t>(*primaryFinger)]) {
        primaryFinger.reset();
    }
    if (!primaryFinger) {
        for (int i = 0; i < InputDevice::MaxTouches; ++i) {
            if (touches[static_cast<std::size_t>(i)]) {
                primaryFinger = i;
                break;
            }
        }
    }
    const InputControl& press = Control(touchscreen, "press");
    const InputControl& position = Control(touchscreen, "position");
    delta.emplace_back(press.Slots()[0], primaryFinger ? 1.0f : 0.0f);
    if (primaryFinger) {
        const Vector2 at = *touches[static_cast<std::size_t>(*primaryFinger)];
        delta.emplace_back(position.Slots()[0], at.x);
        delta.emplace_back(position.Slots()[1], at.y);
    }
}

void HeadlessInput::TouchDown(const InputDevicePtr& touchscreen, int finger, Vector2 position) {
    if (finger < 0 || finger >= InputDevice::MaxTouches) {
        throw ArgumentError("A touch screen has fingers 0 to " + std::to_string(InputDevice::MaxTouches - 1));
    }
    touches[static_cast<std::size_t>(finger)] = position;
    const std::string touch = "touch" + std::to_string(finger);
    const InputControl& at = Control(touchscreen, touch + "/position");
    std::vector<std::pair<int, float>> delta{{at.Slots()[0], position.x}, {at.Slots()[1], position.y},
                                             {Control(touchscreen, touch + "/press").Slots()[0], 1.0f}};
    QueuePrimaryTouch(touchscreen, delta);
    QueueSlots(touchscreen, std::move(delta));
}

void HeadlessInput::TouchMove(const InputDevicePtr& touchscreen, int finger, Vector2 position) {
    if (finger < 0 || finger >= InputDevice::MaxTouches || !touches[static_cast<std::size_t>(finger)]) {
        throw ArgumentError("Finger " + std::to_string(finger) + " is not on the touch screen");
    }
    touches[static_cast<std::size_t>(finger)] = position;
    const InputControl& at = Control(touchscreen, "touch" + std::to_string(finger) + "/position");
    std::vector<std::pair<int, float>> delta{{at.Slots()[0], position.x}, {at.Slots()[1], position.y}};
    QueuePrimaryTouch(touchscreen, delta);
    QueueSlots(touchscreen, std::move(delta));
}

void HeadlessInput::TouchUp(const InputDevicePtr& touchscreen, int finger) {
    if (finger < 0 || finger >= InputDevice::MaxTouches || !touches[static_cast<std::size_t>(finger)]) {
        throw ArgumentError("Finger " + std::to_string(finger) + " is not on the touch screen");
    }
    touches[static_cast<std::size_t>(finger)].reset();
    std::vector<std::pair<int, float>> delta{{Control(touchscreen, "touch" + std::to_string(finger) + "/press").Slots()[0], 0.0f}};
    QueuePrimaryTouch(touchscreen, delta);
    QueueSlots(touchscreen, std::move(delta));
}

void HeadlessInput::Tap(const InputDevicePtr& touchscreen, Vector2 position, int finger) {
    TouchDown(touchscreen, finger, position);
    TouchUp(touchscreen, finger);
}

} // namespace Engine
