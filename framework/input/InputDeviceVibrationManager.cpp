/*
 * Keeps a list of devices, each with its running rumble requests, and turns that list into motor
 * speeds once per tick. A request enters through RequestVibration, is aged and mixed by
 * HandleDeviceHardware, and is erased on the pass after its time has run out. Each tick first
 * drops devices that no local player has bound, and the input system's notices trigger the same
 * check between ticks. The state is static, so Setup and Cleanup must be called in pairs around
 * its use.
 */
#include "framework/input/InputDeviceVibrationManager.h"

#include <algorithm>

#include "engine/core/Exceptions.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "framework/input/InputSystem.h"
#include "framework/platform/Hardware.h"
#include "framework/platform/PlatformSystem.h"
#include "framework/players/PlayerInput.h"
#include "framework/players/PlayerSystem.h"

namespace Korvo::Input {

namespace {

// The input system's notices heard between Setup and Cleanup.
struct Subscriptions {
    // Not owned. Cleanup goes through this pointer, so it must run while the input system still
    // exists.
    InputSystem* input = nullptr;
    Engine::EventToken connected;
    Engine::EventToken disconnected;
    Engine::EventToken activeDeviceChanged;
};
Subscriptions subscriptions;

} // namespace

// The settings are copied, so later changes to the caller's object do not affect a running
// request.
InputDeviceVibrationManager::DeviceVibrationInstance::DeviceVibrationInstance(const InputDeviceVibrationSettings& settings)
    : settings(settings),
      durationRemaining(settings.shouldUseDeltaTimeAsDuration ? Engine::Time::UnscaledDeltaTime() : settings.duration) {}

// Without a platform system or a hardware module the answer is no, and requests and ticks then do
// nothing.
bool InputDeviceVibrationManager::IsControllerVibrationSupported() {
    const PlatformSystem* platform = Systems::Get<PlatformSystem>();
    return platform && platform->hardware && platform->hardware->IsControllerVibrationSupported();
}

void InputDeviceVibrationManager::Setup() {
    vibrationInstances.clear();
    if (InputSystem* input = Systems::Get<InputSystem>()) {
        subscriptions.input = input;
        // Setting up again without Cleanup would overwrite these tokens and leave the earlier
        // handlers subscribed.
        subscriptions.connected = input->onControllerConnected.Add([](const Engine::InputDevicePtr&) { CheckForDisconnectedDevices(); });
        subscriptions.disconnected = input->onControllerDisconnected.Add(
            [](const Engine::InputDevicePtr& device) { OnControllerDisconnected(device); });
        subscriptions.activeDeviceChanged =
            input->onActiveInputDeviceChanged.Add([](const Engine::InputDevicePtr&) { CheckForDisconnectedDevices(); });
    }
    ControllerVibrationScale = 1;
}

void InputDeviceVibrationManager::Cleanup() {
    if (InputSystem* input = subscriptions.input) {
        input->onControllerConnected.Remove(subscriptions.connected);
        input->onControllerDisconnected.Remove(subscriptions.disconnected);
        input->onActiveInputDeviceChanged.Remove(subscriptions.activeDeviceChanged);
    }
    // Clearing the pointer makes a second Cleanup skip the unsubscribing.
    subscriptions = {};
    vibrationInstances.clear();
}

void InputDeviceVibrationManager::RequestVibration(const Engine::InputDevicePtr& device, const InputDeviceVibrationSettings& settings) {
    if (!device) {
        throw Engine::ArgumentNullError("device must not be null!");
    }
    if (!device->HasDualMotors() || !IsControllerVibrationSupported() || ControllerVibrationScale == 0 || settings.isMuted) {
        return;
    }
    auto entry = std::find_if(vibrationInstances.begin(), vibrationInstances.end(),
                              [&](const DeviceVibrations& listed) { return listed.device == device; });
    // A device is listed at its first accepted request and then reused, so it has one entry
    // however many requests run on it.
    if (entry == vibrationInstances.end()) {
        vibrationInstances.push_back(DeviceVibrations{device, {}, false});
        // The push may have moved the vector's storage, so the iterator is taken anew.
        entry = vibrationInstances.end() - 1;
    }
    // A magnitude of zero or less adds no instance, though the device is listed by now.
    if (settings.vibrationMagnitude > 0) {
        entry->instances.emplace_back(settings);
    }
}

void InputDeviceVibrationManager::TickVibrations() {
    if (!IsControllerVibrationSupported()) {
        return;
    }
    // Dropping comes first so that the motors of a device no player holds are not driven again in
    // this tick.
    CheckForDisconnectedDevices();
    HandleDeviceHardware();
}

// Compares device ids with those the local players have bound. With no player system nothing
// counts as bound, so every entry goes.
void InputDeviceVibrationManager::CheckForDisconnectedDevices() {
    const Players::PlayerSystem* players = Systems::Get<Players::PlayerSystem>();
    auto isBound = [&](const Engine::InputDevice& device) {
        if (!players) {
            return false;
        }
        for (const std::shared_ptr<Players::Player>& player : players->LocalPlayers()) {
            const Engine::InputDevicePtr bound = player->input->GetInputDevice();
            if (bound && bound->DeviceId() == device.DeviceId()) {
                return true;
            }
        }
        return false;
    };
    // The devices are gathered first because erasing inside the loop over the same vector would
    // invalidate it. The gathered pointers also keep each device alive until its motors are reset,
    // after its entry is gone.
    std::vector<Engine::InputDevicePtr> disconnectedDevicesToRemove;
    for (const DeviceVibrations& entry : vibrationInstances) {
        if (!isBound(*entry.device)) {
            disconnectedDevicesToRemove.push_back(entry.device);
        }
    }
    for (const Engine::InputDevicePtr& device : disconnectedDevicesToRemove) {
        std::erase_if(vibrationInstances, [&](const DeviceVibrations& entry) { return entry.device == device; });
        device->ResetHaptics();
    }
}

void InputDeviceVibrationManager::HandleDeviceHardware() {
    // The same clock gives a one-frame request its duration in the constructor, so one pass with
    // an equal step uses it up.
    const float step = Engine::Time::UnscaledDeltaTime();
    for (DeviceVibrations& entry : vibrationInstances) {
        if (!entry.device->HasDualMotors()) {
            continue;
        }
        float highFrequency = 0;
        float lowFrequency = 0;
        // Running backwards lets a finished request be erased in place: only elements already
        // visited move down.
        for (std::size_t i = entry.instances.size(); i-- > 0;) {
            DeviceVibrationInstance& instance = entry.instances[i];
            // The test comes before the countdown, so a request still drives the motors in the
            // pass that brings it to 0 and is erased in the next. A request with a duration of 0
            // never drives them.
            if (instance.durationRemaining <= 0) {
                entry.instances.erase(entry.instances.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
            const InputDeviceVibrationSettings& settings = instance.settings;
            // The scale is read on each pass, so changing it also affects requests already
            // running.
            float magnitude = settings.vibrationMagnitude * ControllerVibrationScale;
            float panning = settings.panning;
            if (!settings.shouldUseDeltaTimeAsDuration) {
                // Progress is taken before the countdown and so starts at 0. With a duration of
                // 0.5 and steps of 0.1, the second pass has 0.4 left and gives 1 - 0.4 / 0.5 =
                // 0.2.
                const float progress = settings.duration > 0 ? 1 - instance.durationRemaining / settings.duration : 1;
                if (settings.shouldUseMagnitudeOverTime) {
                    magnitude *= settings.magnitudeMultiplierOverTime.Evaluate(progress);
                }
                if (settings.shouldUsePanningOverTime) {
                    panning = Engine::Mathf::Clamp(settings.panningOverTime.Evaluate(progress), -1, 1);
                }
            }
            instance.durationRemaining = std::max(0.0f, instance.durationRemaining - step);
            // Panning weakens the motor on the far side and leaves the near one at full magnitude.
            // With magnitude 0.5 and panning 0.4, the right motor gets 0.5 and the left 0.5 * (1 -
            // 0.4) = 0.3. At panning 0 both get 0.5.
            instance.currentRightVibration = Engine::Mathf::Clamp01(magnitude * (panning > 0 ? 1 : 1 - std::min(1.0f, -panning)));
            instance.currentLeftVibration = Engine::Mathf::Clamp01(magnitude * (panning < 0 ? 1 : 1 - std::min(1.0f, panning)));
            // Requests do not add up: 0.5 and 0.3 on the same motor give 0.5.
            highFrequency = std::max(highFrequency, instance.currentRightVibration);
            lowFrequency = std::max(lowFrequency, instance.currentLeftVibration);
        }
        const bool vibrating = highFrequency != 0 || lowFrequency != 0;
        if (vibrating) {
            entry.device->SetMotorSpeeds(lowFrequency, highFrequency);
        } else if (entry.wasVibratingLastFrame) {
            // Reached only on the pass where vibration ends, so an idle device is not reset every
            // frame.
            entry.device->ResetHaptics();
        }
        entry.wasVibratingLastFrame = vibrating;
    }
}

void InputDeviceVibrationManager::OnControllerDisconnected(const Engine::InputDevicePtr& device) {
    // Stopping empties the requests even if a player still has the device bound. The check that
    // follows removes the entry only when none has.
    StopDeviceVibrations(device);
    CheckForDisconnectedDevices();
}

void InputDeviceVibrationManager::StopDeviceVibrations(const Engine::InputDevicePtr& device) {
    if (!device || !device->HasDualMotors() || !IsControllerVibrationSupported()) {
        return;
    }
    for (DeviceVibrations& entry : vibrationInstances) {
        if (entry.device == device) {
            entry.instances.clear();
        }
    }
    device->ResetHaptics();
}

void InputDeviceVibrationManager::StopAllDeviceVibrations() {
    // The walk uses a copy, so it does not depend on the shared list staying unchanged during the
    // calls.
    const std::vector<DeviceVibrations> all = vibrationInstances;
    for (const DeviceVibrations& entry : all) {
        StopDeviceVibrations(entry.device);
    }
}

// Returns copies, so changing them does not affect the rumble. A request whose time ran out in the
// last pass is still included until the next one erases it.
std::vector<InputDeviceVibrationManager::DeviceVibrationInstance> InputDeviceVibrationManager::InstancesOf(const Engine::InputDevice& device) {
    for (const DeviceVibrations& entry : vibrationInstances) {
        if (entry.device.get() == &device) {
            return entry.instances;
        }
    }
    return {};
}

} // namespace Korvo::Input
