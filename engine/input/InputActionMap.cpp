/*
 * Passes control changes from the input manager to the actions bound to them, and brings the
 * actions back to rest when the map is disabled or its device list changes. The weak pointer to
 * the manager doubles as the enabled flag: Enable registers the map and sets it, Disable
 * unregisters and clears it, and a manager that is destroyed leaves the map disabled.
 */
#include "engine/input/InputActionMap.h"

#include <utility>

#include "engine/input/InputControl.h"
#include "engine/input/InputManager.h"

namespace Engine {

InputActionMap::InputActionMap(std::string name) : name(std::move(name)) {}

InputActionMap::~InputActionMap() {
    // The manager was given this map by reference, so a live one has to drop it before the map is
    // gone.
    if (auto live = manager.lock()) {
        live->RemoveMap(*this);
    }
}

InputAction& InputActionMap::AddAction(std::string actionName, InputActionType type) {
    actions.push_back(std::make_unique<InputAction>(*this, std::move(actionName), type));
    return *actions.back();
}

InputAction* InputActionMap::FindAction(std::string_view actionName) const {
    for (const auto& action : actions) {
        if (action->Name() == actionName) {
            return action.get();
        }
    }
    return nullptr;
}

void InputActionMap::Enable() {
    if (Enabled()) {
        return;
    }
    std::shared_ptr<InputManager> current = InputManager::CurrentShared();
    current->AddMap(*this);
    manager = current;
}

void InputActionMap::Disable() {
    std::shared_ptr<InputManager> live = manager.lock();
    if (!live) {
        return;
    }
    live->RemoveMap(*this);
    // Cleared before the reset, so callbacks fired by the cancelled actions already see the map as
    // disabled.
    manager.reset();
    ResetActions();
}

void InputActionMap::SetDevices(std::vector<InputDevicePtr> deviceList) {
    devices = std::move(deviceList);
    ResetActions();
}

void InputActionMap::ClearDevices() {
    devices.reset();
    ResetActions();
}

bool InputActionMap::AllowsDevice(const InputDevice& device) const {
    // No list admits every device, while an empty list admits none.
    if (!devices) {
        return true;
    }
    for (const InputDevicePtr& allowed : *devices) {
        if (allowed && allowed->DeviceId() == device.DeviceId()) {
            return true;
        }
    }
    return false;
}

void InputActionMap::OnControlChanged(InputControl& control, const std::vector<InputDevicePtr>& allDevices, float pressPoint) {
    if (!AllowsDevice(control.Device())) {
        return;
    }
    std::vector<InputDevice*> drivers;
    for (const InputDevicePtr& device : allDevices) {
        if (device->Enabled() && AllowsDevice(*device)) {
            drivers.push_back(device.get());
        }
    }
    // An action may disable the map from its callback; the actions stay alive meanwhile.
    for (std::size_t i = 0; i < actions.size() && Enabled(); ++i) {
        // Enabled() is asked before each action, so a callback that disables the map stops the
        // rest; indexing also tolerates a callback that adds actions.
        if (actions[i]->IsBoundTo(control)) {
            actions[i]->OnControlChanged(control, drivers, pressPoint);
        }
    }
}

void InputActionMap::ResetActions() {
    for (const auto& action : actions) {
        action->Reset();
    }
}

} // namespace Engine
