#pragma once
// ParticleExtensions: the emission switch and constant rate of a particle system.

namespace Engine {
class ParticleSystem;
}

namespace Korvo {

class ParticleExtensions {
public:
    static void SetEmissionEnabled(Engine::ParticleSystem& system, bool enabled);
    static bool IsEmissionEnabled(const Engine::ParticleSystem& system);
    // Particles a second.
    static float GetEmissionRate(const Engine::ParticleSystem& system);
    static void SetEmissionRate(Engine::ParticleSystem& system, float rate);
};

} // namespace Korvo
