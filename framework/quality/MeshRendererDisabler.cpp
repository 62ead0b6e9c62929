#include "framework/quality/MeshRendererDisabler.h"

#include "engine/core/GameObject.h"

namespace Korvo::Quality {

void MeshRendererDisabler::OnQualityRegistered() {
    renderers.clear();
    for (Engine::MeshRenderer* renderer : GetGameObject().GetComponentsInChildren<Engine::MeshRenderer>(true)) {
        renderers.emplace_back(renderer);
    }
}

void MeshRendererDisabler::OnQualityChanged() {
    const bool on = IsOn(&QualitySettings::meshRendererQualityLevel);
    for (const Engine::Ref<Engine::MeshRenderer>& renderer : renderers) {
        if (renderer) {
            renderer->SetEnabled(on);
        }
    }
}

} // namespace Korvo::Quality
