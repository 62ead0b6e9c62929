#include "framework/platform/PlatformProfile.h"

#include <atomic>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "framework/core/CommandLine.h"

namespace Korvo {

const PlatformProfile PlatformProfile::Desktop = {
    .name = "desktop",
    .platformType = PlatformType::Linux,
    .platformGUID = "linux",
    .isChangeScreenResolutionAllowed = true,
    .isChangeToWindowedModeAllowed = true,
    .isDeviceVibrationSupported = false,
    .isMouseInputSupported = true,
    .isKeyboardInputSupported = true,
};

const PlatformProfile PlatformProfile::Android = {
    .name = "android",
    .platformType = PlatformType::Android,
    .platformGUID = "android",
    .isChangeScreenResolutionAllowed = false,
    .isChangeToWindowedModeAllowed = false,
    .isDeviceVibrationSupported = true,
    .isMouseInputSupported = false,
    .isKeyboardInputSupported = false,
};

namespace {

// Worker threads may ask for the platform type while the main thread selects.
std::atomic<const PlatformProfile*> current = &PlatformProfile::Desktop;

} // namespace

const PlatformProfile& PlatformProfile::Current() { return *current.load(); }

void PlatformProfile::SelectFromCommandLine() {
    const std::optional<std::string> value = Automation::CommandLine::GetArg("--platform");
    const PlatformProfile* selected = &Desktop;
    if (value == Android.name) {
        selected = &Android;
    } else if (value.has_value() && *value != Desktop.name) {
        Engine::Log::Warning("Unknown platform \"" + *value + "\" for --platform (android or desktop): running as desktop");
    }
    current.store(selected);
}

} // namespace Korvo
