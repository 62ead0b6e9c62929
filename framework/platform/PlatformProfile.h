#pragma once
// PlatformProfile: the device the program presents itself as. The desktop profile answers for
// the Linux machine it runs on; the Android profile answers with the values of the phone the
// game was designed for. The executable selects one at start-up, before the systems are set up;
// until then the desktop profile is current.

#include <string_view>

#include "framework/platform/PlatformType.h"

namespace Korvo {

struct PlatformProfile {
    // The value of --platform that selects the profile.
    std::string_view name;
    PlatformType platformType;

    // The hardware module's answers that differ between the profiles.
    std::string_view platformGUID;
    bool isChangeScreenResolutionAllowed;
    bool isChangeToWindowedModeAllowed;
    bool isDeviceVibrationSupported;
    bool isMouseInputSupported;
    bool isKeyboardInputSupported;

    static const PlatformProfile Desktop;
    static const PlatformProfile Android;

    static const PlatformProfile& Current();
    // Selects the profile named by the value of --platform ("android" or "desktop"); Desktop when
    // the option is absent, and also for any other value, which is logged as a warning.
    static void SelectFromCommandLine();
};

} // namespace Korvo
