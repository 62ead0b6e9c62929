#pragma once
// ParticleSystemDisabler: switches the emission of the particle systems below it exactly when
// the settings' particle level reaches its quality. Only systems emitting when it registers are
// collected; a child carrying its own particle disabler owns its subtree.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/ParticleSystem.h"
#include "framework/quality/QualityDisabler.h"

namespace Korvo::Quality {

class ParticleSystemDisabler : public QualityDisabler {
public:
    void OnQualityRegistered() override;
    void OnQualityChanged() override;

private:
    void Collect(Engine::GameObject& object);

    std::vector<Engine::Ref<Engine::ParticleSystem>> systems;
};

} // namespace Korvo::Quality
