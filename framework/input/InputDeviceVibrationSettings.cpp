/*
 * Builds the default rumble request: the plain fields keep their in-class values, and each curve
 * gets two equal keys, making it constant.
 */
#include "framework/input/InputDeviceVibrationSettings.h"

namespace Korvo::Input {

InputDeviceVibrationSettings InputDeviceVibrationSettings::Default() {
    InputDeviceVibrationSettings settings;
    settings.magnitudeMultiplierOverTime = Engine::AnimationCurve({Engine::Keyframe(0, 1), Engine::Keyframe(1, 1)});
    settings.panningOverTime = Engine::AnimationCurve({Engine::Keyframe(0, 0), Engine::Keyframe(1, 0)});
    return settings;
}

} // namespace Korvo::Input
