#pragma once
// AnimatorExtensions: conveniences for animation curves and animators.

#include <string_view>

#include "engine/core/AnimationCurve.h"

namespace Engine {
class Animator;
}

namespace Korvo {

class AnimatorExtensions {
public:
    // Sets destination to a new curve with source's keys and wrap modes.
    static void CopyAnimationCurve(const Engine::AnimationCurve& source, Engine::AnimationCurve& destination);
    // A copy of curve turned upside down: each key's value becomes 1 - value clamped to
    // [0.001, 0.999], and both its tangents are negated.
    static Engine::AnimationCurve CopyAndFlipAnimationCurve(const Engine::AnimationCurve& curve);
    // The length in seconds of the first clip called exactly `clipName` in the animator's
    // controller; 1 when there is none (or no controller).
    static float GetAnimationClipLength(const Engine::Animator& animator, std::string_view clipName);
};

} // namespace Korvo
