#pragma once
// MeshRendererDisabler: enables the mesh renderers of its object and its descendants (collected
// when it registers) exactly when the settings' mesh-renderer level reaches its quality.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/MeshRenderer.h"
#include "framework/quality/QualityDisabler.h"

namespace Korvo::Quality {

class MeshRendererDisabler : public QualityDisabler {
public:
    void OnQualityRegistered() override;
    void OnQualityChanged() override;

private:
    std::vector<Engine::Ref<Engine::MeshRenderer>> renderers;
};

} // namespace Korvo::Quality
