#pragma once
// InputActionMap: a named set of actions, enabled and disabled together, optionally restricted to
// a list of devices (then only those drive its actions). An enabled map hears the input manager's
// control changes. Main thread only.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputDevice.h"

namespace Engine {

class InputManager;

class InputActionMap {
public:
    explicit InputActionMap(std::string name);
    ~InputActionMap();
    InputActionMap(const InputActionMap&) = delete;
    InputActionMap& operator=(const InputActionMap&) = delete;

    const std::string& Name() const { return name; }
    InputAction& AddAction(std::string actionName, InputActionType type);
    const std::vector<std::unique_ptr<InputAction>>& Actions() const { return actions; }
    // The action of that name, or null.
    InputAction* FindAction(std::string_view actionName) const;

    // Enabling hears the current input manager from then on; disabling cancels running actions.
    void Enable();
    void Disable();
    bool Enabled() const { return !manager.expired(); }

    // Only these devices drive the map's actions; running actions are reset.
    void SetDevices(std::vector<InputDevicePtr> deviceList);
    // Every device drives the map again.
    void ClearDevices();
    const std::optional<std::vector<InputDevicePtr>>& Devices() const { return devices; }
    // Whether the map takes input from `device`.
    bool AllowsDevice(const InputDevice& device) const;

    // Fired for every started, performed and cancelled callback of its actions.
    Event<const InputAction::CallbackContext&> onActionTriggered;

private:
    friend class InputManager;

    // Called by the manager after `control` changed on a device.
    void OnControlChanged(InputControl& control, const std::vector<InputDevicePtr>& allDevices, float pressPoint);
    void ResetActions();

    std::string name;
    std::vector<std::unique_ptr<InputAction>> actions;
    std::optional<std::vector<InputDevicePtr>> devices;
    std::weak_ptr<InputManager> manager;
};

} // namespace Engine
