#pragma once
// ParticleSettings: what a ParticleSystem emits and how its particles live, as authored data
// (a scene's ParticleSystem field "settings", or a ParticleEffect asset). Distances are in the
// units of the system's RectTransform (canvas units), times in seconds, angles in degrees.

#include <cstdint>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Color.h"

namespace Engine {

// A colour at a point of a particle's life (0 at birth, 1 at death), or one of the start colours.
struct ParticleColorKey {
    float time = 0;
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    Color ToColor() const { return {r, g, b, a}; }
};

// `count` particles at `time` into each cycle, `cycles` times `interval` apart.
struct ParticleBurst {
    float time = 0;
    std::int32_t count = 10;
    std::int32_t cycles = 1;
    float interval = 0.01f;
};

enum class ParticleShape { Square, Disc, Star };

struct ParticleSettings {
    float duration = 5;     // one cycle of emission
    bool looping = true;    // cycles repeat; otherwise emission ends after one
    bool playOnAwake = true;
    bool useUnscaledTime = false;
    std::int32_t maxParticles = 1000;
    std::int32_t randomSeed = 0; // 0: a seed from the engine's random generator

    float startLifetimeMin = 1, startLifetimeMax = 1;
    float startSpeedMin = 100, startSpeedMax = 100;
    float startSizeMin = 10, startSizeMax = 10;
    float startRotationMin = 0, startRotationMax = 0;
    float rotationSpeedMin = 0, rotationSpeedMax = 0;
    // Each particle takes one of these at random; white when empty.
    std::vector<ParticleColorKey> startColors;

    bool emissionEnabled = true;
    float rateOverTime = 10; // particles a second
    std::vector<ParticleBurst> bursts;

    // Particles start within `radius` of the centre, heading `direction` (90: up) give or take
    // half of `spread`.
    float direction = 90;
    float spread = 360;
    float radius = 0;
    float gravityX = 0, gravityY = 0; // units a second, a second
    float drag = 0;                   // the share of the speed lost each second, 0 to 1

    ParticleShape shape = ParticleShape::Square;
    // Multipliers over a particle's life: of its size (keys [time, value]; 1 when empty), and
    // of its colour (interpolated between keys; white when empty).
    std::vector<Keyframe> sizeOverLifetime;
    std::vector<ParticleColorKey> colorOverLifetime;
};

} // namespace Engine
