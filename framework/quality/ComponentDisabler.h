#pragma once
// ComponentDisabler: enables its components exactly when the settings' object level reaches
// its quality.

#include <vector>

#include "engine/core/Ref.h"
#include "framework/quality/QualityDisabler.h"

namespace Korvo::Quality {

class ComponentDisabler : public QualityDisabler {
public:
    std::vector<Engine::Ref<Engine::Behaviour>> componentsToDisable;

    void OnQualityRegistered() override {}
    void OnQualityChanged() override;
};

} // namespace Korvo::Quality
