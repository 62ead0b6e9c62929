#pragma once
// DeviceVibration: the device's own vibration motor. A desktop has none, so a vibration is an
// announcement: whatever can show one listens (the phone-shaped window shakes). Main thread only.

#include "engine/core/Event.h"

namespace Engine {

class DeviceVibration {
public:
    DeviceVibration() = delete;

    // One short vibration of the device, of `seconds`.
    static void Vibrate(float seconds) { onVibrate.Invoke(seconds); }

    // Fired with the length of each vibration.
    static inline Event<float> onVibrate;
};

} // namespace Engine
