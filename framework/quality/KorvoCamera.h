#pragma once
// KorvoCamera: placed beside a scene camera. Keeps the shared reference resolution in step with
// the quality settings and the screen, and, for the one primary camera, scales the render
// buffers down by 10 % steps while the GPU takes over 1.25 times the frame target and back up
// while it keeps within it; each step needs 0.2 s of such frames. While the device throttles its
// GPU, or for 10 s after a low-memory warning, the scale is held at or below half the maximum.

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/render/Camera.h"
#include "framework/quality/IBaseDisabler.h"

namespace Korvo {
class Hardware;
}

namespace Korvo::Quality {

class KorvoCamera : public Engine::Behaviour, public IBaseDisabler {
public:
    static constexpr float ResolutionScaleAmount = 0.1f;
    static constexpr float TimeBetweenResolutionScales = 0.2f;
    static constexpr float TimeToLowerRenderResolutionDueToLowMemoryWarning = 10.0f;

    // Designer-set: this camera may become the primary one and scale the render buffers.
    bool adjustDynamicResolutionBasedOnFramerate = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnQualityRegistered() override { CacheReferenceResolution(); }
    void OnQualityChanged() override { CacheReferenceResolution(); }

    // Full screen: the display's own size; windowed: the screen's current size.
    void CacheNativeResolution();
    // Nothing without current quality settings.
    void CacheReferenceResolution();
    // One frame of the scaling rules; whether the scale changed.
    bool HandleDynamicResolution();
    // Resizes the scalable buffers to the reference over the native size times the scale, and
    // restarts both timers.
    void ApplyResolutionChanges();

    float CurrentResolutionScale() const { return currentResolutionScale; }
    Engine::Vector2 NativeResolution() const { return nativeResolution; }
    bool IsGPUThrottlingCurrentlyActive() const { return isGPUThrottlingCurrentlyActive; }
    // A low-memory warning came less than 10 s of game time ago.
    bool IsLowMemoryStateCurrentlyActive() const;

    // The settings allow it, they target a frame rate, and the GPU's frame time is known.
    static bool IsDynamicResolutionEnabled();
    static Engine::Vector2 ReferenceResolution();
    static void SetReferenceResolution(Engine::Vector2 value);
    static KorvoCamera* PrimaryCameraForDynamicResolution();
    static void SetPrimaryCameraForDynamicResolution(KorvoCamera* camera);

private:
    void OnMemoryWarning();
    void OnGPUThrottleStarted() { isGPUThrottlingCurrentlyActive = true; }
    void OnGPUThrottleEnded() { isGPUThrottlingCurrentlyActive = false; }
    static std::shared_ptr<Hardware> HardwareModule();

    Engine::Ref<Engine::Camera> cameraRef;
    Engine::Vector2 nativeResolution;
    Engine::Vector2 resolutionLastFrame;
    float timeElapsedAtLowFramerate = 0.0f;
    float timeElapsedAtAcceptableFramerate = 0.0f;
    float currentResolutionScale = 1.0f;
    // Far enough back that no warning is active at start.
    float timeOfLastLowMemoryWarning = -TimeToLowerRenderResolutionDueToLowMemoryWarning;
    bool isGPUThrottlingCurrentlyActive = false;
    // The hardware module the notices are taken from while enabled.
    std::weak_ptr<Hardware> listenedHardware;
};

} // namespace Korvo::Quality
