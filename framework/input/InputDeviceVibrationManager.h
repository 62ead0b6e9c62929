#pragma once
// InputDeviceVibrationManager: mixes any number of timed rumble requests per game controller
// into the two motor speeds of that controller, every frame: per motor the strongest share of
// the live requests wins. Only controllers some local player has bound keep their requests.
// Set up, ticked and cleaned up by the InputSystem. Main thread only.

#include <utility>
#include <vector>

#include "engine/input/InputDevice.h"
#include "framework/input/InputDeviceVibrationSettings.h"

namespace Korvo::Input {

class InputDeviceVibrationManager {
public:
    struct DeviceVibrationInstance {
        explicit DeviceVibrationInstance(const InputDeviceVibrationSettings& settings);

        InputDeviceVibrationSettings settings;
        // One frame's time step for a one-frame request, else the duration.
        float durationRemaining;
        float currentLeftVibration = 0;
        float currentRightVibration = 0;
    };

    InputDeviceVibrationManager() = delete;

    // Hears the input system's connect, disconnect and active-device notices; the scale becomes 1.
    static void Setup();
    static void Cleanup();
    // Drops the requests of devices no player holds, then drives the motors (only where the
    // hardware supports controller vibration).
    static void TickVibrations();
    // Adds a request, unless the device has no dual motors, the hardware does not support
    // controller vibration, the scale is 0 or the request is muted. A null device is an
    // argument error.
    static void RequestVibration(const Engine::InputDevicePtr& device, const InputDeviceVibrationSettings& settings);
    // Empties the device's requests and stops its motors.
    static void StopDeviceVibrations(const Engine::InputDevicePtr& device);
    static void StopAllDeviceVibrations();
    // The live requests of the device (none for a device without any).
    static std::vector<DeviceVibrationInstance> InstancesOf(const Engine::InputDevice& device);

    // Scales every request's magnitude; at 0 requests are refused.
    static inline float ControllerVibrationScale = 1;

private:
    struct DeviceVibrations {
        Engine::InputDevicePtr device;
        std::vector<DeviceVibrationInstance> instances;
        // Whether the motors ran at the last pass, so that they are stopped once when all ends.
        bool wasVibratingLastFrame = false;
    };

    static void CheckForDisconnectedDevices();
    static void HandleDeviceHardware();
    static void OnControllerDisconnected(const Engine::InputDevicePtr& device);
    static bool IsControllerVibrationSupported();

    static inline std::vector<DeviceVibrations> vibrationInstances;
};

} // namespace Korvo::Input
