#include "framework/players/PlayerInput.h"

#include "engine/core/Exceptions.h"
#include "engine/input/InputControl.h"
#include "framework/input/InputSystem.h"
#include "framework/platform/Hardware.h"
#include "framework/platform/PlatformSystem.h"
#include "framework/players/Player.h"
#include "framework/players/PlayerSystem.h"

namespace Korvo::Players {

void PlayerInput::Setup() {
    inputSystem = Systems::Get<Input::InputSystem>();
    if (inputSystem) {
        inputSystem->onControllerDisconnected.Add(this, &PlayerInput::OnControllerDisconnected);
        inputSystem->onControllerConnected.Add(this, &PlayerInput::OnControllerConnected);
        inputSystem->onAnyDeviceAnyButtonPressed.Add(this, &PlayerInput::OnAnyDeviceAnyButtonPressed);
    }
}

void PlayerInput::Cleanup() {
    if (inputSystem) {
        inputSystem->onControllerDisconnected.Remove(this, &PlayerInput::OnControllerDisconnected);
        inputSystem->onControllerConnected.Remove(this, &PlayerInput::OnControllerConnected);
        inputSystem->onAnyDeviceAnyButtonPressed.Remove(this, &PlayerInput::OnAnyDeviceAnyButtonPressed);
        inputSystem = nullptr;
    }
}

void PlayerInput::SetInputDevice(const Engine::InputDevicePtr& newDevice) {
    if (!newDevice) {
        throw Engine::ArgumentNullError("newDevice cannot be null!");
    }
    if (inputDevice && inputDevice->DeviceId() == newDevice->DeviceId()) {
        return;
    }
    inputDevice = newDevice;
    const Engine::InputDevicePtr bound = inputDevice;
    onInputDeviceChanged.Invoke(bound);
    OnAnyPlayerInputDeviceChanged.Invoke(parent, bound);
}

void PlayerInput::ClearInputDevice() {
    inputDevice.reset();
    const Engine::InputDevicePtr none;
    onInputDeviceChanged.Invoke(none);
    OnAnyPlayerInputDeviceChanged.Invoke(parent, none);
}

void PlayerInput::OnControllerDisconnected(const Engine::InputDevicePtr& device) {
    if (device && inputDevice && device->DeviceId() == inputDevice->DeviceId()) {
        ClearInputDevice();
    }
}

void PlayerInput::OnControllerConnected(const Engine::InputDevicePtr& /*device*/) {}

void PlayerInput::OnAnyDeviceAnyButtonPressed(Engine::InputControl* control) {
    if (control == nullptr) {
        throw Engine::ArgumentNullError("control cannot be null!");
    }
    Engine::InputDevice& device = control->Device();
    if (!inputSystem || !inputSystem->IsDeviceSupported(&device)) {
        return;
    }
    PlayerSystem* players = Systems::Get<PlayerSystem>();
    if (!inputDevice) {
        if (!players || !players->FindPlayerWithInputDevice(device.shared_from_this())) {
            SetInputDevice(device.shared_from_this());
        }
        return;
    }
    const PlatformSystem* platform = Systems::Get<PlatformSystem>();
    const bool hotswapSupported = platform && platform->hardware && platform->hardware->IsDeviceHotswappingSupported();
    if (hotswapSupported && IsDeviceHotswappingActive && players && players->LocalPlayers().size() == 1 &&
        device.DeviceId() != inputDevice->DeviceId()) {
        SetInputDevice(device.shared_from_this());
    }
}

} // namespace Korvo::Players
