#pragma once
// InputDeviceVibrationSettings: one rumble request: how long, how strong (optionally shaped over
// its progress), and how it pans between the low-frequency (left, -1) and high-frequency
// (right, +1) motors.

#include "engine/core/AnimationCurve.h"

namespace Korvo::Input {

struct InputDeviceVibrationSettings {
    float duration = 0.5f;
    // The request lasts exactly one frame (and ignores both curves).
    bool shouldUseDeltaTimeAsDuration = false;
    float vibrationMagnitude = 0.5f;
    bool shouldUseMagnitudeOverTime = false;
    // Multiplies the magnitude, over progress 0 to 1.
    Engine::AnimationCurve magnitudeMultiplierOverTime;
    float panning = 0;
    bool shouldUsePanningOverTime = false;
    // The panning over progress 0 to 1.
    Engine::AnimationCurve panningOverTime;
    bool isMuted = false;

    // Half a second at half strength on both motors, with flat curves (magnitude 1, panning 0).
    static InputDeviceVibrationSettings Default();
};

} // namespace Korvo::Input
