#pragma once
// ParticleEffect: a particle system's settings as a data asset (JSON, type
// "Engine.ParticleEffect", the member "settings" holding ParticleSettings' fields), so that
// effects are authored once and given to any system: system.settings = effect.settings.

#include "engine/assets/DataAsset.h"
#include "engine/ui/ParticleSettings.h"

namespace Engine {

class ParticleEffect final : public DataAsset {
public:
    ParticleSettings settings;
};

} // namespace Engine
