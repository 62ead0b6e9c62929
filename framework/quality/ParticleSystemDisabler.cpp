#include "framework/quality/ParticleSystemDisabler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Korvo::Quality {

void ParticleSystemDisabler::OnQualityRegistered() {
    systems.clear();
    Collect(GetGameObject());
}

void ParticleSystemDisabler::Collect(Engine::GameObject& object) {
    for (Engine::ParticleSystem* system : object.GetComponents<Engine::ParticleSystem>()) {
        if (system->settings.emissionEnabled) {
            systems.emplace_back(system);
        }
    }
    const Engine::Transform& transform = object.GetTransform();
    for (int i = 0; i < transform.ChildCount(); ++i) {
        Engine::GameObject& child = transform.GetChild(i).GetGameObject();
        if (child.GetComponent<ParticleSystemDisabler>() == nullptr) {
            Collect(child);
        }
    }
}

void ParticleSystemDisabler::OnQualityChanged() {
    const bool on = IsOn(&QualitySettings::particleQualityLevel);
    for (const Engine::Ref<Engine::ParticleSystem>& system : systems) {
        if (system) {
            system->settings.emissionEnabled = on;
        }
    }
}

} // namespace Korvo::Quality
