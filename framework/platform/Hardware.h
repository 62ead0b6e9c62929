#pragma once
// Hardware: what the device can do (input kinds, vibration, quitting, screen modes, opening web
// and mail addresses) and the few device actions the game needs. The fixed answers are those of
// the platform profile current when the module is constructed (PlatformProfile); the screen is
// the Display. Main thread only; no member raises.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "framework/platform/IHardware.h"
#include "framework/platform/PlatformProfile.h"
#include "framework/platform/PlatformSystem.h"
#include "framework/platform/ScreenResolution.h"

namespace Korvo::Quality {
class QualitySettings;
}

namespace Korvo {

class Hardware : public PlatformSystem::Module, public IHardware {
public:
    // Persistent-store keys of the screen mode the player chose last time.
    static constexpr std::string_view LastRunResolutionWidthKey = "lastResolutionWidth";
    static constexpr std::string_view LastRunResolutionHeightKey = "lastResolutionHeight";
    static constexpr std::string_view LastRunRefreshRateKey = "lastResolutionRefreshRate";
    static constexpr std::string_view LastRunIsWindowedKey = "lastResolutionIsWindowed";

    // The built-in quality settings of each profile.
    static constexpr std::string_view AndroidQualityName = "AndroidQuality";
    static constexpr std::string_view DesktopQualityName = "DesktopQuality";

    Hardware();

    // The current profile's built-in quality settings asset, loaded on the first call and the same
    // object on every later one; none when the resource is missing or unreadable (logged once).
    static const Quality::QualitySettings* LoadQualitySettings();

    // Keeps the screen awake, leaves the pointer cursor free to move, and applies the mode the
    // player chose last time.
    void Setup(PlatformSystem& parent) override;

    std::string_view PlatformGUID() const override;
    bool IsQuitAllowed() const { return true; }
    // Asks the running loop to stop after the current frame.
    void QuitApplication();
    bool IsChangeScreenResolutionAllowed() const;
    bool IsChangeToWindowedModeAllowed() const;
    bool IsControllerVibrationSupported() const { return true; }
    bool IsDeviceVibrationSupported() const;
    // The length of the device's one short vibration.
    static constexpr float DeviceVibrationSeconds = 0.4f;
    // One short vibration of the device itself, where the profile has a motor (the phone's stands
    // in as a shake of its window); nothing on the desktop.
    void VibrateDevice();
    bool IsDeviceHotswappingSupported() const { return true; }
    bool IsMouseInputSupported() const;
    bool IsTouchInputSupported() const { return true; }
    bool IsKeyboardInputSupported() const;
    bool IsTiltInputSupported() const;
    // Tilt input on a device: never on one whose model name contains "AFT", else when it has an
    // accelerometer.
    static bool IsTiltInputSupportedOn(std::string_view deviceModel, bool hasAccelerometer);
    bool IsOpeningURLsInBrowserSupported() const override { return true; }
    // Runs xdg-open with the address as its one argument, without a shell, and does not wait
    // for it.
    void OpenURLInBrowser(const std::string& url) override;

    // Where the player may change the resolution: requests the mode stored under the
    // lastResolution keys when a positive width is stored (forced), and nothing otherwise.
    void ApplyScreenResolutionFromSaveGame();
    // Where the player may change the resolution (and a store is current): stores the screen's current mode under the
    // lastResolution keys, in one write.
    void SaveScreenResolutionToSaveGame();
    void CheckForWindowChanges() {}

    // Changes the screen only when the request is valid, not the current mode, and forced: to
    // the size and rate (preferredRefreshRate / 1), full-screen unless windowed; then stores it
    // for the next start (SaveScreenResolutionToSaveGame), fires onScreenResolutionDidChange, and
    // onWindowedModeDidChange when windowed mode is allowed and the request changed it.
    void SetScreenResolution(std::uint32_t width, std::uint32_t height, std::uint32_t preferredRefreshRate, bool isWindowed,
                             bool forceResolutionChange);
    // Requests the resolution's size at the numerator of its refresh rate.
    void SetScreenResolution(const ScreenResolution& resolution, bool isWindowed, bool forceResolutionChange);
    // A windowed request is valid only where windowed mode is allowed, for any non-zero size; a
    // full-screen one when a listed mode has its size and a refresh-rate numerator equal to
    // preferredRefreshRate (the list is filled first when empty).
    bool IsScreenResolutionValid(std::uint32_t width, std::uint32_t height, std::uint32_t preferredRefreshRate, bool isWindowed);
    // Checks the resolution's size at its refresh rate in whole hertz.
    bool IsScreenResolutionValid(const ScreenResolution& resolution, bool isWindowed);
    // The screen's size and refresh-rate numerator equal the request, and it is windowed exactly
    // when the request is.
    bool IsCurrentScreenResolution(std::uint32_t width, std::uint32_t height, std::uint32_t preferredRefreshRate, bool isWindowed) const;
    // The size the quality settings force (refreshed first when none are current), else the main
    // display's own size; at the current refresh rate.
    ScreenResolution GetDefaultResolution() const;
    // True when the screen is not full-screen.
    bool GetCurrentIsWindowed() const;
    // The listed modes, re-cached when asked or empty. The index is that of the current mode
    // where the player may change the resolution (or, at rate 0, of the same size's fastest
    // mode), and -1 otherwise, on a device that does not allow it, and for an empty list.
    const std::vector<ScreenResolution>& GetAvailableScreenResolutions(int& indexOfCurrentResolution, bool forceRecache);
    // Lists the display's modes in order, each dropped that equals the one kept before it;
    // whether the list is non-empty.
    bool RecacheScreenResolutions();
    // The resolution of the lowest score |dw| + |dh| + floor(|target aspect - aspect| * 10), a
    // later one winning ties; a zero resolution for an empty list.
    static ScreenResolution FindNearestResolutionToTargetResolution(std::uint32_t targetWidth, std::uint32_t targetHeight,
                                                                    const std::vector<ScreenResolution>& resolutions);

    // Device notices; of these only onScreenResolutionDidChange and onWindowedModeDidChange fire here.
    Engine::Event<> onGameSuspended;
    Engine::Event<> onGameResumed;
    Engine::Event<> onDidReceiveMemoryWarning;
    Engine::Event<> onGPUThrottleStarted;
    Engine::Event<> onCPUThrottleStarted;
    Engine::Event<> onGPUThrottleEnded;
    Engine::Event<> onCPUThrottleEnded;
    Engine::Event<> onScreenResolutionDidChange;
    Engine::Event<bool> onWindowedModeDidChange;

private:
    int IndexOfCurrentResolution() const;

    const PlatformProfile& profile;
    std::vector<ScreenResolution> availableResolutions;
};

} // namespace Korvo
