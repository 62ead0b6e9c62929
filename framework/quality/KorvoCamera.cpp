#include "framework/quality/KorvoCamera.h"

#include <algorithm>

#include "engine/core/FrameSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "framework/core/Systems.h"
#include "framework/loading/LoadingSystem.h"
#include "framework/platform/Display.h"
#include "framework/platform/Hardware.h"
#include "framework/platform/PlatformSystem.h"
#include "framework/quality/QualitySettings.h"
#include "framework/quality/QualitySystem.h"

namespace Korvo::Quality {

namespace {

Engine::Vector2 referenceResolution;
KorvoCamera* primaryCamera = nullptr;

constexpr float ThirtyFramesTargetMs = 33.333336f;
constexpr float SixtyFramesTargetMs = 16.666668f;

const QualitySettings* CurrentSettings() {
    const QualitySystem* quality = Systems::Get<QualitySystem>();
    return quality != nullptr ? quality->CurrentQuality() : nullptr;
}

Engine::Vector2 ToVector(const ScreenResolution& resolution) {
    return {static_cast<float>(resolution.width), static_cast<float>(resolution.height)};
}

} // namespace

void KorvoCamera::Awake() {
    cameraRef = GetComponent<Engine::Camera>();
    CacheNativeResolution();
}

void KorvoCamera::OnEnable() {
    const std::shared_ptr<Hardware> hardware = HardwareModule();
    if (hardware) {
        hardware->onDidReceiveMemoryWarning.Add(this, &KorvoCamera::OnMemoryWarning);
        hardware->onGPUThrottleStarted.Add(this, &KorvoCamera::OnGPUThrottleStarted);
        hardware->onGPUThrottleEnded.Add(this, &KorvoCamera::OnGPUThrottleEnded);
    }
    listenedHardware = hardware;
}

void KorvoCamera::OnDisable() {
    if (const std::shared_ptr<Hardware> hardware = listenedHardware.lock()) {
        hardware->onDidReceiveMemoryWarning.Remove(this, &KorvoCamera::OnMemoryWarning);
        hardware->onGPUThrottleStarted.Remove(this, &KorvoCamera::OnGPUThrottleStarted);
        hardware->onGPUThrottleEnded.Remove(this, &KorvoCamera::OnGPUThrottleEnded);
    }
    listenedHardware.reset();
    if (primaryCamera == this) {
        primaryCamera = nullptr;
    }
}

void KorvoCamera::Update() {
    if (adjustDynamicResolutionBasedOnFramerate && (primaryCamera == this || primaryCamera == nullptr) && IsEnabled() &&
        HandleDynamicResolution()) {
        ApplyResolutionChanges();
    }
    const Engine::Vector2 current = ToVector(Display::Main().currentResolution);
    if (current.x != resolutionLastFrame.x || current.y != resolutionLastFrame.y) {
        CacheReferenceResolution();
    }
    resolutionLastFrame = current;
}

void KorvoCamera::CacheNativeResolution() {
    const Display& display = Display::Main();
    nativeResolution = ToVector(display.isFullScreen ? display.nativeResolution : display.currentResolution);
}

void KorvoCamera::CacheReferenceResolution() {
    const QualitySettings* settings = CurrentSettings();
    if (settings == nullptr) {
        return;
    }
    const Display& display = Display::Main();
    if (settings->applyNonNativeScreenResolution) {
        const float height = settings->screenResolution.y;
        const float width = nativeResolution.y > 0.0f ? height * nativeResolution.x / nativeResolution.y : settings->screenResolution.x;
        referenceResolution = {width, height};
    } else if (display.isFullScreen) {
        referenceResolution = ToVector(display.nativeResolution);
    } else {
        const Engine::Vector2 current = ToVector(display.currentResolution);
        referenceResolution = {current.x * currentResolutionScale, current.y * currentResolutionScale};
    }
}

bool KorvoCamera::HandleDynamicResolution() {
    if (!IsDynamicResolutionEnabled()) {
        return false;
    }
    // Loading frames are slow for reasons a lower resolution does not help.
    if (const auto* loading = Systems::Get<Loading::LoadingSystem>(); loading != nullptr && loading->isCurrentlyLoading()) {
        return false;
    }
    if (primaryCamera != nullptr && primaryCamera != this) {
        return false;
    }
    primaryCamera = this;

    const QualitySettings& settings = *CurrentSettings();
    const float target = settings.targetFrameRate == UpdateRate::ThirtyFPS ? ThirtyFramesTargetMs : SixtyFramesTargetMs;
    const auto gpu = static_cast<float>(Systems::Get<QualitySystem>()->gpuFrameTime);
    const float minScale = settings.dynamicResolutionScaleMin;
    const float maxScale = settings.dynamicResolutionScaleMax;
    const float step = Engine::Time::DeltaTime();
    bool changed = false;

    if (gpu > 1.25f * target && currentResolutionScale > minScale) {
        if (timeElapsedAtLowFramerate >= TimeBetweenResolutionScales) {
            currentResolutionScale = std::max(currentResolutionScale - ResolutionScaleAmount, minScale);
            changed = true;
        } else {
            timeElapsedAtLowFramerate += step;
        }
    } else if (timeElapsedAtLowFramerate > 0.0f) {
        timeElapsedAtLowFramerate -= step;
    }

    if (gpu <= target && currentResolutionScale < maxScale) {
        if (timeElapsedAtAcceptableFramerate >= TimeBetweenResolutionScales) {
            currentResolutionScale = std::min(currentResolutionScale + ResolutionScaleAmount, maxScale);
            changed = true;
        } else {
            timeElapsedAtAcceptableFramerate += step;
        }
    } else if (timeElapsedAtAcceptableFramerate > 0.0f) {
        timeElapsedAtAcceptableFramerate -= step;
    }

    if (isGPUThrottlingCurrentlyActive || IsLowMemoryStateCurrentlyActive()) {
        const float halfMax = maxScale * 0.5f;
        currentResolutionScale = std::clamp(currentResolutionScale, std::min(minScale, halfMax), std::max(minScale, halfMax));
    }
    return changed;
}

void KorvoCamera::ApplyResolutionChanges() {
    if (nativeResolution.x > 0.0f && nativeResolution.y > 0.0f) {
        Engine::FrameSettings::Main().renderScale = {referenceResolution.x / nativeResolution.x * currentResolutionScale,
                                                     referenceResolution.y / nativeResolution.y * currentResolutionScale};
    }
    timeElapsedAtLowFramerate = 0.0f;
    timeElapsedAtAcceptableFramerate = 0.0f;
}

bool KorvoCamera::IsLowMemoryStateCurrentlyActive() const {
    return Engine::Time::GameTime() - timeOfLastLowMemoryWarning < TimeToLowerRenderResolutionDueToLowMemoryWarning;
}

bool KorvoCamera::IsDynamicResolutionEnabled() {
    const QualitySettings* settings = CurrentSettings();
    return settings != nullptr && settings->enableDynamicResolution && settings->targetFrameRate != UpdateRate::Unrestricted &&
           Systems::Get<QualitySystem>()->gpuFrameTime != 0.0;
}

Engine::Vector2 KorvoCamera::ReferenceResolution() { return referenceResolution; }

void KorvoCamera::SetReferenceResolution(Engine::Vector2 value) { referenceResolution = value; }

KorvoCamera* KorvoCamera::PrimaryCameraForDynamicResolution() { return primaryCamera; }

void KorvoCamera::SetPrimaryCameraForDynamicResolution(KorvoCamera* camera) { primaryCamera = camera; }

void KorvoCamera::OnMemoryWarning() { timeOfLastLowMemoryWarning = Engine::Time::GameTime(); }

std::shared_ptr<Hardware> KorvoCamera::HardwareModule() {
    PlatformSystem* platform = Systems::Get<PlatformSystem>();
    return platform != nullptr ? platform->hardware : nullptr;
}

} // namespace Korvo::Quality
