#include "engine/core/Random.h"

#include <random>

namespace Engine {

namespace {
std::mt19937& Generator() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}
} // namespace

int Random::RandomRange(int min, int max) {
    if (min == max) {
        return min;
    }
    if (min < max) {
        return std::uniform_int_distribution<int>(min, max - 1)(Generator());
    }
    return std::uniform_int_distribution<int>(max + 1, min)(Generator());
}

float Random::Range(float min, float max) {
    if (min > max) {
        std::swap(min, max);
    }
    const float t = std::generate_canonical<float, 24>(Generator());
    return min + (max - min) * t;
}

float Random::Value() { return Range(0.0f, 1.0f); }

void Random::InitState(std::uint32_t seed) { Generator().seed(seed); }

} // namespace Engine
