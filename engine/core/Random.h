#pragma once
// Random: the shared uniform random source of the whole program.

#include <cstdint>

namespace Engine {

class Random {
public:
    // An integer in [min, max): max is exclusive; equal bounds give min. With min > max the
    // bounds swap roles: a value in (max, min].
    static int RandomRange(int min, int max);
    // A float in [min, max], both inclusive.
    static float Range(float min, float max);
    // A float in [0, 1].
    static float Value();
    // Restarts the sequence from `seed`, so that runs can be repeated.
    static void InitState(std::uint32_t seed);
};

} // namespace Engine
