#pragma once
// InputManager: the devices of one run and the stream of their events. Drivers (SDL's, the
// headless one) add devices and queue events; at the Input phase of every frame the manager asks
// its drivers to poll (onBeforeUpdate), then delivers the queued events in order: each is shown
// to onEvent with its device while the device still has its old state, then applied, and then
// every enabled action map hears each control the event changed. Events for devices that are
// unknown, disconnected or disabled are dropped.
//
// There is one manager per engine runtime, made on first use and hooked into that runtime's frame
// loop; a new runtime gets a new manager. Main thread only.

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputDeviceChange.h"
#include "engine/input/InputEvent.h"

namespace Engine {

class InputActionMap;

class InputManager {
public:
    // The press point at which buttons and axes count as pressed.
    static constexpr float DefaultButtonPressPoint = 0.5f;

    // The current runtime's manager (an invalid-operation error without a runtime).
    static InputManager& Current();
    static std::shared_ptr<InputManager> CurrentShared();

    InputManager();
    ~InputManager();
    InputManager(const InputManager&) = delete;
    InputManager& operator=(const InputManager&) = delete;

    // The connected devices, in the order they were added.
    const std::vector<InputDevicePtr>& Devices() const { return devices; }
    // A device added to this manager by id (also a disconnected or removed one), or null.
    InputDevicePtr GetDeviceById(int deviceId) const;
    // The device of the class used (or added) last, among the connected ones; null if none.
    InputDevicePtr CurrentDevice(DeviceClass deviceClass) const;

    // Gives the device the next id and connects it (notice: Added).
    const InputDevicePtr& AddDevice(InputDevicePtr device);
    // Takes the device out for good (notice: Removed); its id is not reused.
    void RemoveDevice(const InputDevicePtr& device);
    // The device goes and comes back with the same id (notices: Disconnected, Reconnected).
    void DisconnectDevice(const InputDevicePtr& device);
    void ReconnectDevice(const InputDevicePtr& device);
    // A disabled device stays connected but its events are dropped (notices: Disabled, Enabled).
    void DisableDevice(const InputDevicePtr& device);
    void EnableDevice(const InputDevicePtr& device);

    void QueueEvent(InputEvent event);
    // Polls the drivers and delivers the queued events (the Input phase's work).
    void Update();

    // The controls of `device` whose value in the state after `event` differs from the current one.
    static std::vector<InputControl*> ChangedControls(const InputEvent& event, const InputDevice& device);

    Event<> onBeforeUpdate;
    Event<const InputEvent&, InputDevice&> onEvent;
    Event<const InputDevicePtr&, InputDeviceChange> onDeviceChange;

private:
    friend class InputActionMap;

    void AddMap(InputActionMap& map);
    void RemoveMap(InputActionMap& map);
    void Deliver(const InputEvent& event);
    void MarkUsed(const InputDevicePtr& device);

    std::vector<InputDevicePtr> devices;
    std::vector<InputDevicePtr> known; // every device ever added, for lookups by id
    std::vector<InputDevicePtr> lastUsed; // most recent last
    std::vector<InputEvent> queue;
    std::vector<InputActionMap*> maps;
    int nextDeviceId = 1;
};

} // namespace Engine
