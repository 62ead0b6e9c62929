#pragma once
// Color: a colour of four floats, red, green, blue and alpha, nominally 0 to 1 and not
// premultiplied. Color32 is its byte form, the one vertices and pixels use.

#include <cmath>

#include "engine/core/Color32.h"
#include "engine/core/Mathf.h"

namespace Engine {

struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    // The colour with each component clamped to [0, 1] and rounded to a byte.
    Color32 ToColor32() const {
        auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(Mathf::Clamp01(v) * 255.0f)); };
        return {byte(r), byte(g), byte(b), byte(a)};
    }
    static constexpr Color FromColor32(Color32 c) {
        return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
    }

    // a + (b - a) * t per component, t clamped to [0, 1].
    static constexpr Color Lerp(Color from, Color to, float t) {
        t = Mathf::Clamp01(t);
        return {Mathf::LerpUnclamped(from.r, to.r, t), Mathf::LerpUnclamped(from.g, to.g, t),
                Mathf::LerpUnclamped(from.b, to.b, t), Mathf::LerpUnclamped(from.a, to.a, t)};
    }

    // Exact comparison of the components.
    constexpr bool operator==(const Color&) const = default;
};

// The component-wise product (a tint).
constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }

} // namespace Engine
