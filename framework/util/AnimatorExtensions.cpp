#include "framework/util/AnimatorExtensions.h"

#include <vector>

#include "engine/core/Mathf.h"
#include "engine/ui/Animator.h"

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

float AnimatorExtensions::GetAnimationClipLength(const Engine::Animator& animator, std::string_view clipName) {
    if (const Engine::AnimatorController* controller = animator.GetController()) {
        if (const int clip = controller->FindClip(clipName); clip >= 0) {
            return controller->clips[static_cast<std::size_t>(clip)].length;
        }
    }
    return 1.0f;
}

} // namespace Korvo
