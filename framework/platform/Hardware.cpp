#include "framework/platform/Hardware.h"

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <memory>

#include "engine/assets/DataAssets.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/storage/PersistentStore.h"
#include "engine/platform/DeviceVibration.h"
#include "framework/platform/Display.h"
#include "framework/quality/QualitySettings.h"
#include "framework/quality/QualitySystem.h"

namespace Korvo {

namespace {

// What the engine knows of the device: no model name and no motion sensors yet.
constexpr std::string_view deviceModel;
constexpr bool hasAccelerometer = false;

// Starts `program` with `argument` as its one argument in a new session, through an
// intermediate process that exits at once, so the game neither waits for it nor leaves it a
// zombie.
void Launch(const char* program, const std::string& argument) {
    std::string programText = program;
    std::string argumentText = argument;
    char* const argv[] = {programText.data(), argumentText.data(), nullptr};
    const pid_t intermediate = fork();
    if (intermediate == 0) {
        const pid_t opener = fork();
        if (opener == 0) {
            setsid();
            execvp(argv[0], argv);
            _exit(127);
        }
        _exit(opener < 0 ? EXIT_FAILURE : EXIT_SUCCESS);
    }
    if (intermediate > 0) {
        while (waitpid(intermediate, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
}

} // namespace

Hardware::Hardware() : profile(PlatformProfile::Current()) {}

const Quality::QualitySettings* Hardware::LoadQualitySettings() {
    const std::string_view name =
        PlatformProfile::Current().platformType == PlatformType::Android ? AndroidQualityName : DesktopQualityName;
    // By file, so that a changed content root or profile finds its own; a failed load is kept as
    // none, so it is reported once.
    static std::map<std::filesystem::path, std::unique_ptr<Engine::DataAsset>> loaded;
    const std::filesystem::path file = Engine::Resources::Root() / (std::string(name) + ".json");
    auto found = loaded.find(file);
    if (found == loaded.end()) {
        std::unique_ptr<Engine::DataAsset> asset;
        if (!Engine::Resources::Path(std::string(name) + ".json")) {
            Engine::Log::Error("The quality settings " + std::string(name) + " are missing from the built-in resources");
        } else {
            try {
                asset = Engine::DataAssets::LoadFile(file);
                if (dynamic_cast<Quality::QualitySettings*>(asset.get()) == nullptr) {
                    Engine::Log::Error("The built-in resource " + std::string(name) + " holds no quality settings");
                    asset.reset();
                }
            } catch (const Engine::Exception& e) {
                Engine::Log::Error(std::string("The quality settings could not be read: ") + e.what());
            }
        }
        found = loaded.emplace(file, std::move(asset)).first;
    }
    return static_cast<const Quality::QualitySettings*>(found->second.get());
}

void Hardware::Setup(PlatformSystem& /*parent*/) {
    Display& display = Display::Main();
    display.neverSleeps = true;
    display.isCursorLocked = false;
    ApplyScreenResolutionFromSaveGame();
}

void Hardware::ApplyScreenResolutionFromSaveGame() {
    if (!profile.isChangeScreenResolutionAllowed || !Engine::PersistentStore::HasCurrent()) {
        return;
    }
    Engine::PersistentStore& store = Engine::PersistentStore::Current();
    const int width = store.GetInt(LastRunResolutionWidthKey, -1);
    const int height = store.GetInt(LastRunResolutionHeightKey, -1);
    const int refreshRate = store.GetInt(LastRunRefreshRateKey, 0);
    if (width <= 0 || height <= 0 || refreshRate < 0) {
        return;
    }
    SetScreenResolution(static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height), static_cast<std::uint32_t>(refreshRate),
                        store.GetInt(LastRunIsWindowedKey, 0) != 0, true);
}

void Hardware::SaveScreenResolutionToSaveGame() {
    if (!profile.isChangeScreenResolutionAllowed || !Engine::PersistentStore::HasCurrent()) {
        return;
    }
    const Display& display = Display::Main();
    const std::string width = std::to_string(display.currentResolution.width);
    const std::string height = std::to_string(display.currentResolution.height);
    const std::string rate = std::to_string(display.currentResolution.refreshRateRatio.numerator);
    Engine::PersistentStore::Current().SetStrings({{LastRunResolutionWidthKey, width},
                                                   {LastRunResolutionHeightKey, height},
                                                   {LastRunRefreshRateKey, rate},
                                                   {LastRunIsWindowedKey, display.isFullScreen ? "0" : "1"}});
}

std::string_view Hardware::PlatformGUID() const { return profile.platformGUID; }

void Hardware::QuitApplication() { Engine::Application::Quit(); }

bool Hardware::IsChangeScreenResolutionAllowed() const { return profile.isChangeScreenResolutionAllowed; }

bool Hardware::IsChangeToWindowedModeAllowed() const { return profile.isChangeToWindowedModeAllowed; }

bool Hardware::IsDeviceVibrationSupported() const { return profile.isDeviceVibrationSupported; }

void Hardware::VibrateDevice() {
    if (profile.isDeviceVibrationSupported) {
        Engine::DeviceVibration::Vibrate(DeviceVibrationSeconds);
    }
}

bool Hardware::IsMouseInputSupported() const { return profile.isMouseInputSupported; }

bool Hardware::IsKeyboardInputSupported() const { return profile.isKeyboardInputSupported; }

bool Hardware::IsTiltInputSupported() const { return IsTiltInputSupportedOn(deviceModel, hasAccelerometer); }

bool Hardware::IsTiltInputSupportedOn(std::string_view model, bool accelerometer) {
    return model.find("AFT") == std::string_view::npos && accelerometer;
}

void Hardware::OpenURLInBrowser(const std::string& url) { Launch("xdg-open", url); }

void Hardware::SetScreenResolution(std::uint32_t width, std::uint32_t height, std::uint32_t preferredRefreshRate, bool isWindowed,
                                   bool forceResolutionChange) {
    if (!IsScreenResolutionValid(width, height, preferredRefreshRate, isWindowed) ||
        IsCurrentScreenResolution(width, height, preferredRefreshRate, isWindowed) || !forceResolutionChange) {
        return;
    }
    Display& display = Display::Main();
    const bool wasWindowed = !display.isFullScreen;
    display.currentResolution = ScreenResolution{width, height, RefreshRate{preferredRefreshRate, 1}};
    display.isFullScreen = !isWindowed;
    SaveScreenResolutionToSaveGame();
    onScreenResolutionDidChange.Invoke();
    if (profile.isChangeToWindowedModeAllowed && wasWindowed != isWindowed) {
        onWindowedModeDidChange.Invoke(isWindowed);
    }
}

void Hardware::SetScreenResolution(const ScreenResolution& resolution, bool isWindowed, bool forceResolutionChange) {
    SetScreenResolution(resolution.width, resolution.height, resolution.refreshRateRatio.numerator, isWindowed, forceResolutionChange);
}

bool Hardware::IsScreenResolutionValid(std::uint32_t width, std::uint32_t height, std::uint32_t preferredRefreshRate, bool isWindowed) {
    if (isWindowed) {
        return profile.isChangeToWindowedModeAllowed && width > 0 && height > 0;
    }
    if (availableResolutions.empty()) {
        RecacheScreenResolutions();
    }
    for (const ScreenResolution& listed : availableResolutions) {
        if (listed.width == width && listed.height == height && listed.refreshRateRatio.numerator == preferredRefreshRate) {
            return true;
        }
    }
    return false;
}

bool Hardware::IsScreenResolutionValid(const ScreenResolution& resolution, bool isWindowed) {
    const auto wholeHertz = static_cast<std::uint32_t>(resolution.refreshRateRatio.Value());
    return IsScreenResolutionValid(resolution.width, resolution.height, wholeHertz, isWindowed);
}

bool Hardware::IsCurrentScreenResolution(std::uint32_t width, std::uint32_t height, std::uint32_t preferredRefreshRate,
                                         bool isWindowed) const {
    const Display& display = Display::Main();
    const ScreenResolution& current = display.currentResolution;
    return current.width == width && current.height == height && current.refreshRateRatio.numerator == preferredRefreshRate &&
           isWindowed == !display.isFullScreen;
}

ScreenResolution Hardware::GetDefaultResolution() const {
    const Display& display = Display::Main();
    const Quality::QualitySettings* settings = nullptr;
    if (Quality::QualitySystem* quality = Systems::Get<Quality::QualitySystem>()) {
        if (quality->CurrentQuality() == nullptr) {
            quality->RefreshQuality();
        }
        settings = quality->CurrentQuality();
    }
    if (settings != nullptr && settings->applyNonNativeScreenResolution) {
        return ScreenResolution{static_cast<std::uint32_t>(settings->screenResolution.x),
                                static_cast<std::uint32_t>(settings->screenResolution.y), display.currentResolution.refreshRateRatio};
    }
    return ScreenResolution{display.nativeResolution.width, display.nativeResolution.height, display.currentResolution.refreshRateRatio};
}

bool Hardware::GetCurrentIsWindowed() const { return !Display::Main().isFullScreen; }

const std::vector<ScreenResolution>& Hardware::GetAvailableScreenResolutions(int& indexOfCurrentResolution, bool forceRecache) {
    if (forceRecache || availableResolutions.empty()) {
        RecacheScreenResolutions();
    }
    indexOfCurrentResolution = IndexOfCurrentResolution();
    return availableResolutions;
}

bool Hardware::RecacheScreenResolutions() {
    availableResolutions.clear();
    for (const ScreenResolution& mode : Display::Main().modes) {
        if (availableResolutions.empty() || availableResolutions.back() != mode) {
            availableResolutions.push_back(mode);
        }
    }
    return !availableResolutions.empty();
}

int Hardware::IndexOfCurrentResolution() const {
    if (availableResolutions.empty() || !profile.isChangeScreenResolutionAllowed) {
        return -1;
    }
    const ScreenResolution& current = Display::Main().currentResolution;
    for (std::size_t i = 0; i < availableResolutions.size(); ++i) {
        if (availableResolutions[i] == current) {
            return static_cast<int>(i);
        }
    }
    if (current.refreshRateRatio.numerator != 0) {
        return -1;
    }
    int fastest = -1;
    for (std::size_t i = 0; i < availableResolutions.size(); ++i) {
        const ScreenResolution& listed = availableResolutions[i];
        if (listed.width == current.width && listed.height == current.height &&
            (fastest < 0 || listed.refreshRateRatio.Value() > availableResolutions[static_cast<std::size_t>(fastest)].refreshRateRatio.Value())) {
            fastest = static_cast<int>(i);
        }
    }
    return fastest;
}

ScreenResolution Hardware::FindNearestResolutionToTargetResolution(std::uint32_t targetWidth, std::uint32_t targetHeight,
                                                                   const std::vector<ScreenResolution>& resolutions) {
    const float targetAspect = static_cast<float>(targetWidth) / static_cast<float>(targetHeight);
    ScreenResolution nearest;
    double lowestScore = std::numeric_limits<double>::infinity();
    for (const ScreenResolution& resolution : resolutions) {
        const float aspect = static_cast<float>(resolution.width) / static_cast<float>(resolution.height);
        const double score = std::fabs(static_cast<double>(targetWidth) - resolution.width) +
                             std::fabs(static_cast<double>(targetHeight) - resolution.height) +
                             std::floor(std::fabs(targetAspect - aspect) * 10.0f);
        if (score <= lowestScore) {
            lowestScore = score;
            nearest = resolution;
        }
    }
    return nearest;
}

} // namespace Korvo
