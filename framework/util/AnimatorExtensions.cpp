#include "framework/util/AnimatorExtensions.h"

#include <vector>

#include "engine/core/Mathf.h"

namespace Korvo {

void AnimatorExtensions::CopyAnimationCurve(const Engine::AnimationCurve& source, Engine::AnimationCurve& destination) {
    Engine::AnimationCurve copy(source.Keys());
    copy.preWrapMode = source.preWrapMode;
    copy.postWrapMode = source.postWrapMode;
    destination = std::move(copy);
}

Engine::AnimationCurve AnimatorExtensions::CopyAndFlipAnimationCurve(const Engine::AnimationCurve& curve) {
    std::vector<Engine::Keyframe> keys = curve.Keys();
    for (Engine::Keyframe& key : keys) {
        key.value = Engine::Mathf::Clamp(1.0f - key.value, 0.001f, 0.999f);
        key.inTangent = -key.inTangent;
        key.outTangent = -key.outTangent;
    }
    Engine::AnimationCurve flipped(keys);
    flipped.preWrapMode = curve.preWrapMode;
    flipped.postWrapMode = curve.postWrapMode;
    return flipped;
}

} // namespace Korvo
