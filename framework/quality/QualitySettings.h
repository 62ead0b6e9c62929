#pragma once
// QualitySettings: one platform's graphics and timing settings, a data asset
// ("Korvo.Quality.QualitySettings") applied by the QualitySystem:
//   { "type": "Korvo.Quality.QualitySettings", "targetFrameRate": 60, "enableDynamicResolution": true,
//     "screenResolution": { "x": 1920, "y": 1080 }, "particleQualityLevel": 2 }
// Fields left out keep their defaults. The engine has no graphics tiers, shader levels of detail,
// engine quality levels or shadows; those fields are read and kept but change nothing.

#include <cstdint>

#include "engine/assets/DataAsset.h"
#include "engine/core/Vector2.h"
#include "framework/quality/UpdateRate.h"
#include "framework/quality/VSyncRate.h"

namespace Korvo::Quality {

class QualitySettings : public Engine::DataAsset {
public:
    // Levels are compared by number.
    enum class QualityLevel : std::int32_t { Low = 0, Medium = 1, High = 2 };

    std::int32_t engineQualityLevel = 0;
    std::int32_t graphicsTier = 0;
    std::int32_t shaderLevelOfDetail = 0;
    bool applyNonNativeScreenResolution = false;
    Engine::Vector2 screenResolution{1920, 1080};
    bool enableDynamicResolution = false;
    float dynamicResolutionScaleMin = 0.75f;
    float dynamicResolutionScaleMax = 1.0f;
    UpdateRate targetFrameRate = UpdateRate::SixtyFPS;
    UpdateRate targetPhysicsRate = UpdateRate::SixtyFPS;
    VSyncRate vSyncCount = VSyncRate::EveryVBlank;
    // 0: no shadows; higher values the engine's finer shadow modes.
    std::int32_t shadowQuality = 2;
    float shadowDistance = 0.0f;
    bool postProcessingEnabled = false;
    QualityLevel lightQualityLevel = QualityLevel::Low;
    QualityLevel particleQualityLevel = QualityLevel::Low;
    QualityLevel meshRendererQualityLevel = QualityLevel::Low;
    QualityLevel objectQualityLevel = QualityLevel::Low;
    QualityLevel postEffectQualityLevel = QualityLevel::Low;

    // A forced resolution must be positive, the scale range within (0, 1] and ordered, and the
    // fixed-step rate not unrestricted (its step would be infinite).
    void AfterRead(Engine::FieldReader& reader) override;
};

} // namespace Korvo::Quality
