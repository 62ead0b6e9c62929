#include "framework/quality/QualityRegistration.h"

#include "engine/assets/DataAsset.h"
#include "engine/core/Behaviour.h"
#include "framework/quality/ComponentDisabler.h"
#include "framework/quality/GlobalCameraFade.h"
#include "framework/quality/KorvoCamera.h"
#include "framework/quality/MeshRendererDisabler.h"
#include "framework/quality/ObjectDisabler.h"
#include "framework/quality/ParticleSystemDisabler.h"
#include "framework/quality/QualityDisabler.h"
#include "framework/quality/QualitySettings.h"

namespace Korvo::Quality {

void RegisterQualityTypes(Engine::TypeRegistry& registry) {
    registry.Register<QualitySettings, Engine::DataAsset>("Korvo.Quality.QualitySettings")
        .Field("engineQualityLevel", &QualitySettings::engineQualityLevel)
        .Field("graphicsTier", &QualitySettings::graphicsTier)
        .Field("shaderLevelOfDetail", &QualitySettings::shaderLevelOfDetail)
        .Field("applyNonNativeScreenResolution", &QualitySettings::applyNonNativeScreenResolution)
        .Field("screenResolution", &QualitySettings::screenResolution)
        .Field("enableDynamicResolution", &QualitySettings::enableDynamicResolution)
        .Field("dynamicResolutionScaleMin", &QualitySettings::dynamicResolutionScaleMin)
        .Field("dynamicResolutionScaleMax", &QualitySettings::dynamicResolutionScaleMax)
        .Field("targetFrameRate", &QualitySettings::targetFrameRate)
        .Field("targetPhysicsRate", &QualitySettings::targetPhysicsRate)
        .Field("vSyncCount", &QualitySettings::vSyncCount)
        .Field("shadowQuality", &QualitySettings::shadowQuality)
        .Field("shadowDistance", &QualitySettings::shadowDistance)
        .Field("postProcessingEnabled", &QualitySettings::postProcessingEnabled)
        .Field("lightQualityLevel", &QualitySettings::lightQualityLevel)
        .Field("particleQualityLevel", &QualitySettings::particleQualityLevel)
        .Field("meshRendererQualityLevel", &QualitySettings::meshRendererQualityLevel)
        .Field("objectQualityLevel", &QualitySettings::objectQualityLevel)
        .Field("postEffectQualityLevel", &QualitySettings::postEffectQualityLevel);
    registry.Register<KorvoCamera, Engine::Behaviour>("Korvo.Quality.KorvoCamera")
        .Field("adjustDynamicResolutionBasedOnFramerate", &KorvoCamera::adjustDynamicResolutionBasedOnFramerate);
    registry.Register<GlobalCameraFade, Engine::Behaviour>("Korvo.Quality.GlobalCameraFade")
        .Handler("FadeDown", &GlobalCameraFade::FadeDown)
        .Handler("ResetFade", &GlobalCameraFade::ResetFade)
        .Handler("FadeUp", &GlobalCameraFade::FadeUp);
    registry.Register<QualityDisabler, Engine::Behaviour>("Korvo.Quality.QualityDisabler").Field("quality", &QualityDisabler::quality);
    registry.Register<ComponentDisabler, QualityDisabler>("Korvo.Quality.ComponentDisabler")
        .Field("componentsToDisable", &ComponentDisabler::componentsToDisable);
    registry.Register<MeshRendererDisabler, QualityDisabler>("Korvo.Quality.MeshRendererDisabler");
    registry.Register<ParticleSystemDisabler, QualityDisabler>("Korvo.Quality.ParticleSystemDisabler");
    registry.Register<ObjectDisabler, Engine::Behaviour>("Korvo.Quality.ObjectDisabler")
        .Field("behaviour", &ObjectDisabler::behaviour)
        .Field("disableBasedOnPlatform", &ObjectDisabler::disableBasedOnPlatform)
        .Field("platforms", &ObjectDisabler::platforms)
        .Field("disableBasedOnLanguage", &ObjectDisabler::disableBasedOnLanguage)
        .Field("languages", &ObjectDisabler::languages)
        .Field("disableBasedOnQuality", &ObjectDisabler::disableBasedOnQuality)
        .Field("quality", &ObjectDisabler::quality);
}

} // namespace Korvo::Quality
