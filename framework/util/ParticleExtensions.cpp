#include "framework/util/ParticleExtensions.h"

#include "engine/ui/ParticleSystem.h"

namespace Korvo {

void ParticleExtensions::SetEmissionEnabled(Engine::ParticleSystem& system, bool enabled) { system.settings.emissionEnabled = enabled; }

bool ParticleExtensions::IsEmissionEnabled(const Engine::ParticleSystem& system) { return system.settings.emissionEnabled; }

float ParticleExtensions::GetEmissionRate(const Engine::ParticleSystem& system) { return system.settings.rateOverTime; }

void ParticleExtensions::SetEmissionRate(Engine::ParticleSystem& system, float rate) { system.settings.rateOverTime = rate; }

} // namespace Korvo
