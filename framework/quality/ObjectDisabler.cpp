#include "framework/quality/ObjectDisabler.h"

#include <string>

#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "framework/core/Systems.h"
#include "framework/language/Localisation.h"
#include "framework/platform/PlatformSystem.h"
#include "framework/quality/QualitySystem.h"

namespace Korvo::Quality {

bool ObjectDisabler::IsDisabled() const {
    const PlatformType platform = PlatformSystem::GetCurrentPlatformType();
    if (disableBasedOnPlatform && platform != PlatformType::None && (platforms & platform) == platform) {
        return true;
    }
    const Language::Language language = Language::Localisation::CurrentSystemLanguage();
    if (disableBasedOnLanguage && Language::Localisation::IsLanguageValid(language) &&
        (static_cast<std::int64_t>(languages) & (std::int64_t{1} << static_cast<int>(language))) != 0) {
        return true;
    }
    if (disableBasedOnQuality) {
        const QualitySystem* system = Systems::Get<QualitySystem>();
        const QualitySettings* settings = system != nullptr ? system->CurrentQuality() : nullptr;
        return settings != nullptr && settings->objectQualityLevel < quality;
    }
    return false;
}

void ObjectDisabler::Refresh() {
    const bool disabled = IsDisabled();
    switch (behaviour) {
    case BehaviourType::Disable:
        GetGameObject().SetActive(!disabled);
        return;
    case BehaviourType::Destroy:
        if (disabled) {
            Engine::Object::Destroy(&GetGameObject());
        }
        return;
    }
    throw Engine::InvalidOperationError("Uncaught Exception: " + std::to_string(static_cast<std::int32_t>(behaviour)));
}

void ObjectDisabler::OnLoaded() {
    if (QualitySystem* system = Systems::Get<QualitySystem>(); system && !registered) {
        registered = true;
        system->Register(*this);
    }
    Refresh();
}

void ObjectDisabler::OnUnload() {
    if (QualitySystem* system = Systems::Get<QualitySystem>(); system && registered) {
        system->Unregister(*this);
    }
    registered = false;
}

void ObjectDisabler::OnDestroy() { OnUnload(); }

} // namespace Korvo::Quality
