#include "framework/quality/ComponentDisabler.h"

namespace Korvo::Quality {

void ComponentDisabler::OnQualityChanged() {
    const bool on = IsOn(&QualitySettings::objectQualityLevel);
    for (const Engine::Ref<Engine::Behaviour>& component : componentsToDisable) {
        if (component) {
            component->SetEnabled(on);
        }
    }
}

} // namespace Korvo::Quality
