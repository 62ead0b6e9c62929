#include "framework/util/Easings.h"

#include <cmath>

namespace Korvo {

namespace {

constexpr float HALFPI = 1.5707964f;
constexpr float PI = 3.1415927f;

float Power2(float exponent) { return std::pow(2.0f, exponent); }

float BounceEaseOut(float p) {
    if (p < 4.0f / 11.0f) {
        return 121.0f * p * p / 16.0f;
    }
    if (p < 8.0f / 11.0f) {
        return 9.075f * p * p - 9.9f * p + 3.4f;
    }
    if (p < 0.9f) {
        return 12.066482f * p * p - 19.635458f * p + 8.898061f;
    }
    return 10.8f * p * p - 20.52f * p + 10.72f;
}

float BounceEaseIn(float p) { return 1.0f - BounceEaseOut(1.0f - p); }

// The back curve's overshooting cubic, shared by its three forms.
float BackCurve(float f) { return f * f * f - f * std::sin(f * PI); }

} // namespace

float Easings::Interpolate(float p, Functions function) {
    switch (function) {
    case Functions::Linear:
        return p;
    case Functions::QuadraticEaseIn:
        return p * p;
    case Functions::QuadraticEaseOut:
        return -(p * (p - 2.0f));
    case Functions::QuadraticEaseInOut:
        return p < 0.5f ? 2.0f * p * p : -2.0f * p * p + 4.0f * p - 1.0f;
    case Functions::CubicEaseIn:
        return p * p * p;
    case Functions::CubicEaseOut: {
        const float f = p - 1.0f;
        return f * f * f + 1.0f;
    }
    case Functions::CubicEaseInOut: {
        if (p < 0.5f) {
            return 4.0f * p * p * p;
        }
        const float f = 2.0f * p - 2.0f;
        return 0.5f * f * f * f + 1.0f;
    }
    case Functions::QuarticEaseIn:
        return p * p * p * p;
    case Functions::QuarticEaseOut: {
        const float f = p - 1.0f;
        return f * f * f * (1.0f - p) + 1.0f;
    }
    case Functions::QuarticEaseInOut: {
        if (p < 0.5f) {
            return 8.0f * p * p * p * p;
        }
        const float f = p - 1.0f;
        return -8.0f * f * f * f * f + 1.0f;
    }
    case Functions::QuinticEaseIn:
        return p * p * p * p * p;
    case Functions::QuinticEaseOut: {
        const float f = p - 1.0f;
        return f * f * f * f * f + 1.0f;
    }
    case Functions::QuinticEaseInOut: {
        if (p < 0.5f) {
            return 16.0f * p * p * p * p * p;
        }
        const float f = 2.0f * p - 2.0f;
        return 0.5f * f * f * f * f * f + 1.0f;
    }
    case Functions::SineEaseIn:
        return std::sin((p - 1.0f) * HALFPI) + 1.0f;
    case Functions::SineEaseOut:
        return std::sin(p * HALFPI);
    case Functions::SineEaseInOut:
        return 0.5f * (1.0f - std::cos(p * PI));
    case Functions::CircularEaseIn:
        return 1.0f - std::sqrt(1.0f - p * p);
    case Functions::CircularEaseOut:
        return std::sqrt((2.0f - p) * p);
    case Functions::CircularEaseInOut:
        if (p < 0.5f) {
            return 0.5f * (1.0f - std::sqrt(1.0f - 4.0f * p * p));
        }
        return 0.5f * (std::sqrt(-(2.0f * p - 3.0f) * (2.0f * p - 1.0f)) + 1.0f);
    case Functions::ExponentialEaseIn:
        return p == 0.0f ? 0.0f : Power2(10.0f * (p - 1.0f));
    case Functions::ExponentialEaseOut:
        return p == 1.0f ? 1.0f : 1.0f - Power2(-10.0f * p);
    case Functions::ExponentialEaseInOut:
        if (p == 0.0f || p == 1.0f) {
            return p;
        }
        if (p < 0.5f) {
            return 0.5f * Power2(20.0f * p - 10.0f);
        }
        return -0.5f * Power2(10.0f - 20.0f * p) + 1.0f;
    case Functions::ElasticEaseIn:
        return std::sin(13.0f * HALFPI * p) * Power2(10.0f * (p - 1.0f));
    case Functions::ElasticEaseOut:
        return std::sin(-13.0f * HALFPI * (p + 1.0f)) * Power2(-10.0f * p) + 1.0f;
    case Functions::ElasticEaseInOut:
        if (p < 0.5f) {
            return 0.5f * std::sin(13.0f * HALFPI * (2.0f * p)) * Power2(10.0f * (2.0f * p - 1.0f));
        }
        return 0.5f * (std::sin(-13.0f * HALFPI * ((2.0f * p - 1.0f) + 1.0f)) * Power2(-10.0f * (2.0f * p - 1.0f)) +
                       2.0f);
    case Functions::BackEaseIn:
        return BackCurve(p);
    case Functions::BackEaseOut:
        return 1.0f - BackCurve(1.0f - p);
    case Functions::BackEaseInOut:
        if (p < 0.5f) {
            return 0.5f * BackCurve(2.0f * p);
        }
        return 0.5f * (1.0f - BackCurve(1.0f - (2.0f * p - 1.0f))) + 0.5f;
    case Functions::BounceEaseIn:
        return BounceEaseIn(p);
    case Functions::BounceEaseOut:
        return BounceEaseOut(p);
    case Functions::BounceEaseInOut:
        return p < 0.5f ? 0.5f * BounceEaseIn(2.0f * p) : 0.5f * BounceEaseOut(2.0f * p - 1.0f) + 0.5f;
    }
    return p;
}

float Easings::Interpolate(float f1, float f2, float t, Functions function) {
    const float e = Interpolate(t, function);
    return f2 * e + f1 * (1.0f - e);
}

Engine::Vector2 Easings::Interpolate(Engine::Vector2 f1, Engine::Vector2 f2, float t, Functions function) {
    const float e = Interpolate(t, function);
    return f2 * e + f1 * (1.0f - e);
}

Engine::Vector3 Easings::Interpolate(Engine::Vector3 f1, Engine::Vector3 f2, float t, Functions function) {
    const float e = Interpolate(t, function);
    return f2 * e + f1 * (1.0f - e);
}

} // namespace Korvo
