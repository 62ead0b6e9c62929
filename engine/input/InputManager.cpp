/*
 * Keeps the device lists and moves queued events to the action maps once per frame. Update lets
 * listeners queue their input, takes the whole queue and hands each event to Deliver, which
 * compares, stores and then notifies. A device that leaves drops out of the connected list but
 * stays in known, so its id can still be looked up. Device notices go out last, when the lists and
 * flags already show the new situation.
 */
#include "engine/input/InputManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/PlayerLoop.h"
#include "engine/input/InputActionMap.h"
#include "engine/input/InputControl.h"

namespace Engine {

namespace {

// The manager of the runtime whose frame loop holds its update; replaced once another runtime asks.
std::shared_ptr<InputManager>& Instance() {
    static std::shared_ptr<InputManager> instance;
    return instance;
}

} // namespace

std::shared_ptr<InputManager> InputManager::CurrentShared() {
    std::shared_ptr<InputManager>& instance = Instance();
    // An instance missing from the frame loop belongs to an earlier runtime. Other holders of its
    // shared pointer may keep it alive after the reset, but it is no longer handed out here.
    if (!instance || !PlayerLoop::Contains(instance.get())) {
        instance.reset();
        instance = std::make_shared<InputManager>();
        InputManager* manager = instance.get();
        // The loop gets a plain pointer, so the static shared pointer is what keeps the manager
        // alive for this callback.
        PlayerLoop::Add(PlayerLoopPhase::Input, manager, [manager] { manager->Update(); });
    }
    return instance;
}

InputManager& InputManager::Current() { return *CurrentShared(); }

InputManager::InputManager() = default;

InputManager::~InputManager() {
    for (const InputDevicePtr& device : devices) {
        device->ResetHaptics();
    }
}

InputDevicePtr InputManager::GetDeviceById(int deviceId) const {
    for (const InputDevicePtr& device : known) {
        if (device->DeviceId() == deviceId) {
            return device;
        }
    }
    return nullptr;
}

InputDevicePtr InputManager::CurrentDevice(DeviceClass deviceClass) const {
    // Walks from the most recent backwards. Disconnected devices stay in this list, hence the
    // check on Connected.
    for (auto it = lastUsed.rbegin(); it != lastUsed.rend(); ++it) {
        if ((*it)->Class() == deviceClass && (*it)->Connected()) {
            return *it;
        }
    }
    return nullptr;
}

void InputManager::MarkUsed(const InputDevicePtr& device) {
    // Erasing first keeps a device in the list once, at its newest place.
    std::erase(lastUsed, device);
    lastUsed.push_back(device);
}

const InputDevicePtr& InputManager::AddDevice(InputDevicePtr device) {
    device->deviceId = nextDeviceId++;
    device->connected = true;
    known.push_back(device);
    devices.push_back(device);
    MarkUsed(device);
    onDeviceChange.Invoke(device, InputDeviceChange::Added);
    // The reference points into a vector, so it holds only until a later add moves the storage;
    // keep a copy of the pointer instead.
    return known.back();
}

void InputManager::RemoveDevice(const InputDevicePtr& device) {
    if (std::find(devices.begin(), devices.end(), device) == devices.end()) {
        return;
    }
    device->ResetHaptics();
    device->connected = false;
    std::erase(devices, device);
    std::erase(lastUsed, device);
    onDeviceChange.Invoke(device, InputDeviceChange::Removed);
}

void InputManager::DisconnectDevice(const InputDevicePtr& device) {
    if (!device->connected || std::find(devices.begin(), devices.end(), device) == devices.end()) {
        return;
    }
    device->ResetHaptics();
    device->connected = false;
    std::erase(devices, device);
    // Puts the slots back to rest, so that a button held while the device went away doesn't still
    // read as held when it returns.
    std::fill(device->state.begin(), device->state.end(), 0.0f);
    onDeviceChange.Invoke(device, InputDeviceChange::Disconnected);
}

void InputManager::ReconnectDevice(const InputDevicePtr& device) {
    if (device->connected || std::find(known.begin(), known.end(), device) == known.end()) {
        return;
    }
    device->connected = true;
    devices.push_back(device);
    MarkUsed(device);
    onDeviceChange.Invoke(device, InputDeviceChange::Reconnected);
}

void InputManager::DisableDevice(const InputDevicePtr& device) {
    if (!device->enabled) {
        return;
    }
    device->enabled = false;
    onDeviceChange.Invoke(device, InputDeviceChange::Disabled);
}

void InputManager::EnableDevice(const InputDevicePtr& device) {
    if (device->enabled) {
        return;
    }
    device->enabled = true;
    onDeviceChange.Invoke(device, InputDeviceChange::Enabled);
}

void InputManager::QueueEvent(InputEvent event) { queue.push_back(std::move(event)); }

void InputManager::Update() {
    // Runs before the queue is taken, so what the listeners queue here is delivered in this same
    // frame.
    onBeforeUpdate.Invoke();
    // Events queued while these are delivered wait for the next frame.
    std::vector<InputEvent> events = std::exchange(queue, {});
    for (const InputEvent& event : events) {
        Deliver(event);
    }
}

std::vector<InputControl*> InputManager::ChangedControls(const InputEvent& event, const InputDevice& device) {
    std::vector<InputControl*> changed;
    const std::vector<float> after = event.Apply(device.State());
    for (const auto& control : device.Controls()) {
        for (int slot : control->Slots()) {
            if (after[static_cast<std::size_t>(slot)] != device.State()[static_cast<std::size_t>(slot)]) {
                changed.push_back(control.get());
                // One differing slot is enough; stopping here lists a control once even if both of
                // its slots changed.
                break;
            }
        }
    }
    return changed;
}

void InputManager::Deliver(const InputEvent& event) {
    InputDevicePtr device = GetDeviceById(event.deviceId);
    if (!device || !device->connected || !device->enabled) {
        return;
    }
    onEvent.Invoke(event, *device);
    // Must come before the new state is stored: afterwards old and new would be equal and no
    // control would count as changed.
    const std::vector<InputControl*> changed = ChangedControls(event, *device);
    device->state = event.Apply(device->state);
    // An event that changes nothing has still reached onEvent, but it doesn't make its device the
    // last used one.
    if (changed.empty()) {
        return;
    }
    MarkUsed(device);
    // Maps may be enabled or disabled by an action's callback: walk a copy, skipping those gone.
    const std::vector<InputActionMap*> listening = maps;
    for (InputControl* control : changed) {
        for (InputActionMap* map : listening) {
            if (std::find(maps.begin(), maps.end(), map) != maps.end()) {
                map->OnControlChanged(*control, devices, DefaultButtonPressPoint);
            }
        }
    }
}

void InputManager::AddMap(InputActionMap& map) {
    // A map added twice would hear each change twice. The list holds plain pointers, so a map has
    // to be removed before it is destroyed.
    if (std::find(maps.begin(), maps.end(), &map) == maps.end()) {
        maps.push_back(&map);
    }
}

void InputManager::RemoveMap(InputActionMap& map) { std::erase(maps, &map); }

} // namespace Engine
