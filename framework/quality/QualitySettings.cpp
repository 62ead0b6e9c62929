#include "framework/quality/QualitySettings.h"

#include "engine/reflect/FieldReader.h"

namespace Korvo::Quality {

namespace {

bool IsUpdateRate(UpdateRate rate) {
    switch (rate) {
    case UpdateRate::Unrestricted:
    case UpdateRate::ThirtyFPS:
    case UpdateRate::SixtyFPS:
    case UpdateRate::NinetyFPS:
    case UpdateRate::OneTwentyFPS:
        return true;
    }
    return false;
}

bool IsLevel(QualitySettings::QualityLevel level) {
    return level >= QualitySettings::QualityLevel::Low && level <= QualitySettings::QualityLevel::High;
}

} // namespace

void QualitySettings::AfterRead(Engine::FieldReader& reader) {
    if (!IsUpdateRate(targetFrameRate) || !IsUpdateRate(targetPhysicsRate)) {
        reader.Fail("targetFrameRate and targetPhysicsRate must be 0, 30, 60, 90 or 120");
    }
    if (vSyncCount < VSyncRate::DontSyncUnrestricted || vSyncCount > VSyncRate::Every2ndVBlank) {
        reader.Fail("vSyncCount must be 0, 1 or 2");
    }
    for (QualityLevel level : {lightQualityLevel, particleQualityLevel, meshRendererQualityLevel, objectQualityLevel,
                               postEffectQualityLevel}) {
        if (!IsLevel(level)) {
            reader.Fail("quality levels must be 0 (Low), 1 (Medium) or 2 (High)");
        }
    }
    if (applyNonNativeScreenResolution && (screenResolution.x < 1.0f || screenResolution.y < 1.0f)) {
        reader.Fail("screenResolution must be at least 1 x 1 when applyNonNativeScreenResolution is set");
    }
    if (!(dynamicResolutionScaleMin > 0.0f && dynamicResolutionScaleMin <= dynamicResolutionScaleMax &&
          dynamicResolutionScaleMax <= 1.0f)) {
        reader.Fail("the dynamic resolution scales must satisfy 0 < dynamicResolutionScaleMin <= dynamicResolutionScaleMax <= 1");
    }
    if (targetPhysicsRate == UpdateRate::Unrestricted) {
        reader.Fail("targetPhysicsRate must be a rate; a fixed step cannot be unrestricted");
    }
}

} // namespace Korvo::Quality
