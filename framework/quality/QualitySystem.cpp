#include "framework/quality/QualitySystem.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/Exceptions.h"
#include "engine/core/FrameSettings.h"
#include "engine/core/Time.h"
#include "engine/render/FrameTimings.h"
#include "engine/storage/PersistentStore.h"
#include "framework/platform/Hardware.h"
#include "framework/platform/PlatformSystem.h"

namespace Korvo::Quality {

void QualitySystem::Setup() { prevTimeSinceStartup = Engine::Time::UnscaledTime(); }

void QualitySystem::SetupSceneObjects() { RefreshQuality(); }

void QualitySystem::Cleanup() { currentQuality = nullptr; }

void QualitySystem::RefreshQuality() {
    const QualitySettings* settings = Hardware::LoadQualitySettings();
    if (settings != nullptr && settings != currentQuality.Get()) {
        currentQuality = settings;
        ApplyNewQuality();
    }
}

void QualitySystem::ApplyNewQuality() {
    const QualitySettings* settings = currentQuality.Get();
    if (settings == nullptr) {
        return;
    }
    // Graphics tiers, shader levels of detail, engine quality levels and shadows have no engine
    // counterpart; their steps are skipped.
    for (const Entry& entry : qualitySelectors) {
        if (entry.object) {
            entry.selector->OnQualityChanged();
        }
    }
    SetFramerate(static_cast<int>(settings->targetFrameRate));
    SetPhysicsUpdateRate(static_cast<int>(settings->targetPhysicsRate));
    SetVSync(static_cast<int>(settings->vSyncCount));

    PlatformSystem* platform = Systems::Get<PlatformSystem>();
    Hardware* hardware = platform != nullptr ? platform->hardware.get() : nullptr;
    if (hardware == nullptr) {
        return;
    }
    if (hardware->IsChangeScreenResolutionAllowed() &&
        Engine::PersistentStore::Current().GetInt(Hardware::LastRunResolutionWidthKey, -1) > 0) {
        return;
    }
    if (settings->applyNonNativeScreenResolution) {
        hardware->SetScreenResolution(static_cast<std::uint32_t>(std::floor(settings->screenResolution.x)),
                                      static_cast<std::uint32_t>(std::floor(settings->screenResolution.y)), 0, false,
                                      !hasSetResolutionOnce);
        hasSetResolutionOnce = true;
    }
}

void QualitySystem::Register(IBaseDisabler& selector) {
    auto* object = dynamic_cast<Engine::Object*>(&selector);
    if (object == nullptr) {
        throw Engine::ArgumentError("A quality disabler must be a scene object");
    }
    qualitySelectors.push_back(Entry{&selector, object});
    selector.OnQualityRegistered();
    if (currentQuality) {
        selector.OnQualityChanged();
    }
}

void QualitySystem::Unregister(IBaseDisabler& selector) {
    std::erase_if(qualitySelectors, [&selector](const Entry& entry) { return entry.selector == &selector; });
}

void QualitySystem::OnTick() {
    const float now = Engine::Time::UnscaledTime();
    const float dt = now - prevTimeSinceStartup;
    prevTimeSinceStartup = now;
    sumFrameTime -= frameTimes[static_cast<std::size_t>(nextFrameTimeSlot)];
    frameTimes[static_cast<std::size_t>(nextFrameTimeSlot)] = dt;
    sumFrameTime += dt;
    nextFrameTimeSlot = (nextFrameTimeSlot + 1) % FrameTimeSlots;

    frameMetricsFrameCount += 1.0f;
    if (frameMetricsFrameCount > 2.0f) {
        Engine::FrameTimings::CaptureFrameTimings();
        std::array<Engine::FrameTiming, NumOfFrameTimingsRequired> timings{};
        if (Engine::FrameTimings::GetLatestTimings(timings) >= NumOfFrameTimingsRequired) {
            gpuFrameTime = timings[0].gpuFrameTime;
            cpuFrameTime = timings[0].cpuFrameTime;
        }
    }

    std::erase_if(qualitySelectors, [](const Entry& entry) { return !entry.object; });
}

void QualitySystem::SetFramerate(int framerateTarget) { Engine::FrameSettings::Main().targetFrameRate = framerateTarget; }

void QualitySystem::SetVSync(int vSyncCount) { Engine::FrameSettings::Main().vSyncCount = vSyncCount; }

void QualitySystem::SetPhysicsUpdateRate(int physicsUpdateRate) {
    if (physicsUpdateRate <= 0) {
        throw Engine::ArgumentError("A fixed-step rate must be positive");
    }
    Engine::FrameSettings::Main().fixedDeltaTime = 1.0f / static_cast<float>(physicsUpdateRate);
}

} // namespace Korvo::Quality
