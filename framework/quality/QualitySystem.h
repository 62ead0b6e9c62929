#pragma once
// QualitySystem: applies the platform's QualitySettings (loaded by the hardware module) to the
// engine once the systems create their scene objects, keeps the registered disablers informed,
// and measures frame times: a 30-frame rolling average of real time, and the CPU and GPU times
// of the latest frame where the renderer reports them.

#include <array>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "framework/core/Systems.h"
#include "framework/quality/IBaseDisabler.h"
#include "framework/quality/QualitySettings.h"

namespace Korvo::Quality {

class QualitySystem : public Korvo::Systems::System {
public:
    static constexpr int FrameTimeSlots = 30;
    static constexpr int NumOfFrameTimingsRequired = 2;

    void Setup() override;
    void SetupSceneObjects() override;
    void Cleanup() override;
    void OnTick() override;

    // Appends a disabler (which must be a scene object) and calls its OnQualityRegistered, then
    // its OnQualityChanged at once when settings are current. A non-object is an argument error.
    void Register(IBaseDisabler& selector);
    void Unregister(IBaseDisabler& selector);

    // Loads the platform's settings and applies them when they are a different asset from the
    // current one; nothing when there are none.
    void RefreshQuality();
    void ApplyNewQuality();

    const QualitySettings* CurrentQuality() const { return currentQuality.Get(); }

    static void SetFramerate(int framerateTarget);
    static void SetVSync(int vSyncCount);
    // The fixed time step becomes 1 / rate seconds.
    static void SetPhysicsUpdateRate(int physicsUpdateRate);

    // The average milliseconds per frame and frames per second over the last 30 frames (slots
    // not yet filled count as zero time).
    float avMspf() const { return sumFrameTime * 1000.0f / FrameTimeSlots; }
    float avFps() const { return FrameTimeSlots / sumFrameTime; }

    // Milliseconds of the latest measured frame; 0 until one is measured.
    double cpuFrameTime = 0.0;
    double gpuFrameTime = 0.0;

private:
    struct Entry {
        IBaseDisabler* selector;
        Engine::Ref<Engine::Object> object;
    };

    Engine::Ref<const QualitySettings> currentQuality;
    std::vector<Entry> qualitySelectors;
    float frameMetricsFrameCount = 0.0f;
    bool hasSetResolutionOnce = false;
    float prevTimeSinceStartup = 0.0f;
    float sumFrameTime = 0.0f;
    int nextFrameTimeSlot = 0;
    std::array<float, FrameTimeSlots> frameTimes{};
};

} // namespace Korvo::Quality
