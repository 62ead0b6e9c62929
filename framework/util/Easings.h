#pragma once
// Easings: curves that map an input p (normally 0 to 1, never clamped) to an eased progress,
// used to animate counters and camera moves. Single precision throughout.

#include <cstdint>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace Korvo {

class Easings {
public:
    enum class Functions : std::int32_t {
        Linear = 0,
        QuadraticEaseIn,
        QuadraticEaseOut,
        QuadraticEaseInOut,
        CubicEaseIn,
        CubicEaseOut,
        CubicEaseInOut,
        QuarticEaseIn,
        QuarticEaseOut,
        QuarticEaseInOut,
        QuinticEaseIn,
        QuinticEaseOut,
        QuinticEaseInOut,
        SineEaseIn,
        SineEaseOut,
        SineEaseInOut,
        CircularEaseIn,
        CircularEaseOut,
        CircularEaseInOut,
        ExponentialEaseIn,
        ExponentialEaseOut,
        ExponentialEaseInOut,
        ElasticEaseIn,
        ElasticEaseOut,
        ElasticEaseInOut,
        BackEaseIn,
        BackEaseOut,
        BackEaseInOut,
        BounceEaseIn,
        BounceEaseOut,
        BounceEaseInOut,
    };

    // The eased value of p; a value outside the enumeration returns p unchanged.
    static float Interpolate(float p, Functions function);
    // f1 blended towards f2 by the eased t, unclamped (elastic and back curves overshoot).
    static float Interpolate(float f1, float f2, float t, Functions function);
    // The float blend per component.
    static Engine::Vector2 Interpolate(Engine::Vector2 f1, Engine::Vector2 f2, float t, Functions function);
    static Engine::Vector3 Interpolate(Engine::Vector3 f1, Engine::Vector3 f2, float t, Functions function);
};

} // namespace Korvo
